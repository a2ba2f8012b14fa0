// Scripts played on the headless backend: input reaches the game, waits and dumps report it.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

#include "app/script/Dumps.h"
#include "app/script/HeadlessTarget.h"
#include "app/script/ScriptRunner.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "platform/headless/HeadlessApp.h"
#include "platform/prefs/MemoryPrefs.h"
#include "../AppTestSupport.h"

namespace {

// "Form": a name field, a button that saves the name and loads "Done", and a disabled button.
void BuildForm(engine::Runtime& runtime) {
    auto& root = runtime.CreateObject("Canvas");
    root.AddComponent<engine::Canvas>();

    auto& fieldObject = runtime.CreateObject("NameField", &root);
    fieldObject.AddComponent<engine::Image>();
    fieldObject.transform().size = {400, 80};
    // Positions are offsets from the middle of the canvas with y upwards, while scripts tap in
    // screen coordinates with y downwards. The middle is at 360, 640, so this field lies around
    // 360, 440, the point the tests tap.
    fieldObject.transform().localPosition = {0, 200};
    auto& label = runtime.CreateObject("NameText", &fieldObject);
    auto& text = label.AddComponent<engine::Text>();
    label.transform().size = {400, 80};
    auto& field = fieldObject.AddComponent<engine::InputField>();
    // Links the field to its label, so typed text also shows up as the text of NameText in a dump.
    field.textComponent = &text;

    auto& save = runtime.CreateObject("Save_Btn", &root);
    save.AddComponent<engine::Image>();
    save.transform().size = {200, 100};
    save.transform().localPosition = {0, -200};
    // Saves before it asks for the next scene. The listener holds a reference to the field, so it
    // may run only while this scene's objects exist.
    save.AddComponent<engine::Button>().onClick.AddSceneListener([&runtime, &field] {
        runtime.prefs().SetString("Name", field.text);
        runtime.prefs().SetInt("Saved", 1);
        runtime.LoadScene("Done");
    });

    auto& locked = runtime.CreateObject("Locked_Btn", &root);
    locked.AddComponent<engine::Image>();
    locked.transform().size = {200, 100};
    locked.transform().localPosition = {0, -400};
    locked.AddComponent<engine::Button>().interactable = false;
}

class HeadlessScript : public testing::Test {
protected:
    // app_ refers to the folder and the store, and target_ to app_. Members are built in the order
    // they are declared, so those declarations must keep their order.
    HeadlessScript() : app_(content_.path(), prefs_), target_(app_) {
        app_.runtime().RegisterScene("Form", BuildForm);
        app_.runtime().RegisterScene("Done", [](engine::Runtime& runtime) { runtime.CreateObject("Thanks"); });
        app_.runtime().LoadScene("Form");
    }

    // Each call makes a new runner on the same app, store and output streams. A second Play
    // therefore goes on from the state the first one left, and its dumps are added after the
    // earlier ones.
    script::RunOutcome Play(const std::string& text) {
        auto parsed = script::ParseScript(text);
        EXPECT_FALSE(parsed.error) << parsed.error->message;
        // The entries are passed as a function, not a value, so that a dump can show what the
        // script itself has stored by then.
        script::ScriptRunner runner(target_, [this] { return prefs_.Entries(); }, out_, notes_);
        return runner.Run(parsed.steps);
    }

    std::vector<nlohmann::json> DumpedLines() const {
        std::vector<nlohmann::json> lines;
        std::istringstream in(out_.str());
        // Relies on each dump being a single line of JSON; a line that is anything else makes
        // parse throw.
        for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }

    app_test::TempDirectory content_;
    platform::prefs::MemoryPrefs prefs_;
    platform::headless::HeadlessApp app_;
    script::HeadlessTarget target_;
    std::ostringstream out_;
    std::ostringstream notes_;
};

TEST_F(HeadlessScript, TypesIntoAFieldPressesAButtonAndWaitsForTheNextScene) {
    // The tap gives the field the focus that type needs, and pressing the button stores the name
    // and loads Done. The dump then proves that the typed text went all the way into the store.
    auto outcome = Play(
        "frames 1\n"
        "tap 360 440\n"
        "type 小兔\n"
        "press Save_Btn\n"
        "wait-scene Done 5\n"
        "dump-store\n");
    EXPECT_EQ(outcome.exitStatus, 0) << outcome.message;
    auto lines = DumpedLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], nlohmann::json::parse(R"({"Name": "小兔", "Saved": 1})"));
}

TEST_F(HeadlessScript, DumpsAStoredTextThatIsNotUtf8AndSaysSo) {
    // 0xC3 opens a two-byte UTF-8 sequence, but the bracket cannot continue one. The dump must
    // replace only the broken byte with U+FFFD and keep the bracket.
    prefs_.SetString("PlayerData", "\xC3(");
    auto outcome = Play("dump-store\ndump-store\n");
    EXPECT_EQ(outcome.exitStatus, 0) << outcome.message;
    EXPECT_EQ(DumpedLines().at(1), nlohmann::json::parse(R"({"PlayerData": "\ufffd("})"));
    EXPECT_NE(notes_.str().find("line 2: dump-store: \"PlayerData\" is not valid UTF-8"), std::string::npos) << notes_.str();
}

TEST_F(HeadlessScript, DumpsTheVisibleUiWithRectanglesAndButtonStates) {
    auto outcome = Play("frames 1\ntap 360 440\ntype ab\ndump-ui\n");
    ASSERT_EQ(outcome.exitStatus, 0) << outcome.message;
    auto ui = DumpedLines().at(0);
    EXPECT_EQ(ui["scene"], "Form");
    std::map<std::string, nlohmann::json> byName;
    for (const auto& object : ui["objects"]) byName[object["name"]] = object;
    // The rectangle is left, top, width, height on the screen. The button's middle is at 360, 640
    // + 200 = 840, so its left edge is 360 - 100 = 260 and its top 840 - 50 = 790.
    EXPECT_EQ(byName["Save_Btn"]["rect"], nlohmann::json::parse("[260, 790, 200, 100]"));
    EXPECT_EQ(byName["Save_Btn"]["button"]["interactable"], true);
    EXPECT_EQ(byName["Locked_Btn"]["button"]["interactable"], false);
    EXPECT_EQ(byName["NameText"]["text"], "ab");
    EXPECT_EQ(byName["NameField"]["inputField"], nlohmann::json::parse(R"({"text": "ab", "focused": true})"));
    // Uses contains because the square brackets would add an empty entry for a missing name.
    EXPECT_FALSE(byName.contains("Thanks"));
}

struct FailingStep {
    const char* script;
    int line;
    const char* message;
};

TEST_F(HeadlessScript, AStepThatCannotBeDoneStopsTheRunWithItsLine) {
    const FailingStep cases[] = {
        {"frames 1\nwait-scene Done 3\nframes 1\n", 2, "did not start within 3 frames"},
        {"press Nobody\n", 1, "no active object named \"Nobody\""},
        {"frames 1\ntype 兔\n", 2, "no input field has focus"},
        {"up\n", 1, "nothing is held"},
        {"down 1 1\ndown 2 2\n", 2, "already held"},
        {"down 1 1\ntap 2 2\n", 2, "still held"},
    };
    for (const auto& c : cases) {
        auto outcome = Play(c.script);
        EXPECT_EQ(outcome.exitStatus, 1) << c.script;
        EXPECT_EQ(outcome.line, c.line) << c.script;
        EXPECT_NE(outcome.message.find(c.message), std::string::npos) << outcome.message;
    }
}

TEST_F(HeadlessScript, AwayPausesTheGameUntilBack) {
    // The script ends while the game is still away, so the pause must last beyond its runner. It
    // is checked between the two calls, and the second script only has to bring the game back.
    ASSERT_EQ(Play("frames 1\naway\nframes 30\n").exitStatus, 0);
    EXPECT_TRUE(app_.runtime().IsPausedFor(engine::PauseReason::Away));
    EXPECT_TRUE(app_.platform().audioPaused);
    ASSERT_EQ(Play("back\n").exitStatus, 0);
    EXPECT_FALSE(app_.runtime().IsPaused());
    EXPECT_FALSE(app_.platform().audioPaused);
}

// Counts what each frame's input holds.
class InputProbe : public engine::Component {
public:
    int pressFrames = 0, heldFrames = 0, releaseFrames = 0, fingersPressed = 0, mostTouches = 0;

protected:
    void Update() override {
        const auto& input = runtime().input();
        pressFrames += input.pointerDown;
        releaseFrames += input.pointerUp;
        // Leaves out the frame of the press itself, so a frame counts as pressed or as held, not
        // both.
        heldFrames += input.pointerHeld && !input.pointerDown;
        for (const auto& touch : input.touches) fingersPressed += touch.began;
        mostTouches = std::max(mostTouches, input.touchCount);
    }
};

TEST_F(HeadlessScript, HoldsReleasesAndPressesSeveralFingersAtOnce) {
    auto& probe = app_.runtime().CreateObject("Probe").AddComponent<InputProbe>();
    // Keeps the probe and its counts through a scene load, since the numbers below cover the whole
    // script.
    app_.runtime().DontDestroyOnLoad(probe.gameObject());
    auto outcome = Play("down 100 1000\nframes 30\nup\nframes 2\nfingers 3 360 1100\n");
    ASSERT_EQ(outcome.exitStatus, 0) << outcome.message;
    // The pointer goes down twice, once for down and once for the three fingers together, and
    // comes up twice as well. The 30 held frames are those of the frames step alone, as the frame
    // of the press is not counted.
    EXPECT_EQ(probe.pressFrames, 2);
    EXPECT_EQ(probe.heldFrames, 30);
    EXPECT_EQ(probe.releaseFrames, 2);
    EXPECT_EQ(probe.fingersPressed, 4) << "the held press and three fingers";
    // The most touches in any single frame: the earlier hold has ended before the fingers land,
    // otherwise this would be 4.
    EXPECT_EQ(probe.mostTouches, 3);
}

TEST_F(HeadlessScript, SkipsScreenshotsWhereNothingIsDrawn) {
    auto outcome = Play("frames 1\nscreenshot shot.png\n");
    // A skipped picture is a note, not a failure, so a script with screenshots can also be played
    // headless. The note goes to its own stream and stays out of the dumps.
    EXPECT_EQ(outcome.exitStatus, 0);
    EXPECT_NE(notes_.str().find("line 2: screenshot shot.png skipped"), std::string::npos);
}

}  // namespace
