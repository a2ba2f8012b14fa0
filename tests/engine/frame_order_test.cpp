// The frame order the runtime documents, pinned: the game's timings rely on it.
#include <gtest/gtest.h>

#include "engine/Coroutine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "tests/support/TestApp.h"

namespace {

using Calls = std::vector<std::string>;

struct FrameProbe : engine::Component {
    explicit FrameProbe(Calls& log) : log_(log) {}
    void Start() override {
        log_.push_back("Start");
        StartCoroutine(Resumes());
    }
    void Update() override { log_.push_back("Update"); }
    void OnGUI() override { log_.push_back("OnGUI"); }
    engine::Task Resumes() {
        for (;;) {
            co_await engine::NextFrame{};
            log_.push_back("resume");
        }
    }
    Calls& log_;
};

struct FrameOrderTest : ::testing::Test {
    Calls log;  // outlives the runtime
    testing_support::TestApp t;
    Calls Take() { return std::exchange(log, {}); }
};

// One frame in which a button is clicked, a component updates, a timed sequence resumes, the
// immediate-mode GUI runs and a scene load requested by the click is applied; a component made by
// the click gets its GUI pass at once but starts only in the next frame.
TEST_F(FrameOrderTest, ClickUpdateResumeGuiThenStagedSceneLoad) {
    auto& runtime = t.runtime();
    runtime.RegisterScene("Next", [this](engine::Runtime&) { log.push_back("build"); });
    runtime.AddSceneLoadedListener([this](const std::string& scene) { log.push_back("loaded " + scene); });

    auto& root = runtime.CreateObject("Canvas");
    root.AddComponent<engine::Canvas>();
    runtime.DontDestroyOnLoad(root);
    root.AddComponent<FrameProbe>(log);
    auto& buttonObject = runtime.CreateObject("Button", &root);
    buttonObject.transform().size = {200, 100};
    buttonObject.AddComponent<engine::Image>();
    auto& button = buttonObject.AddComponent<engine::Button>();
    button.onClick.AddListener([this, &runtime, &root] {
        log.push_back("click");
        runtime.LoadScene("Next");
        auto& late = runtime.CreateObject("Late", &root);
        late.AddComponent<FrameProbe>(log);
    });

    t.app.Frame();
    EXPECT_EQ(Take(), (Calls{"Start", "Update", "OnGUI"}));
    ASSERT_TRUE(t.app.PressButton(buttonObject));
    // The press frame and the release frame, whose release clicks.
    EXPECT_EQ(Take(), (Calls{"Update", "resume", "OnGUI",                                  //
                             "click", "Update", "resume", "OnGUI", "OnGUI", "build", "loaded Next"}))
        << "the GUI pass reaches every enabled component, also one made this frame";
    t.app.Frame();
    EXPECT_EQ(Take(), (Calls{"Start", "Update", "Update", "resume", "OnGUI", "OnGUI"}))
        << "what the click made starts in the next frame, after the staged load";
}

}  // namespace
