#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineAsset.h"
#include "tests/support/TestApp.h"

namespace {

struct Probe : engine::PlayableBehaviour {
    Probe(std::vector<std::string>& events, std::string label) : log(events), name(std::move(label)) {}
    void OnGraphStart(const engine::ExposedReferences& resolver) override {
        log.push_back(name + " start " + (resolver.Resolve<engine::Camera>("camera") ? "resolved" : "unresolved"));
    }
    void OnBehaviourPlay() override { log.push_back(name + " play"); }
    void OnBehaviourPause() override { log.push_back(name + " pause"); }
    std::vector<std::string>& log;
    std::string name;
};

struct Timeline {
    testing_support::TestApp t;
    std::vector<std::string> log;
    engine::PlayableDirector* director = nullptr;
    int stopped = 0;

    // Clips as (start, duration).
    explicit Timeline(std::vector<std::pair<double, double>> clips) {
        auto& rt = t.runtime();
        engine::Runtime::BuildScope scope(rt);
        auto& camera = rt.CreateObject("Main Camera").AddComponent<engine::Camera>();
        director = &rt.CreateObject("Timeline").AddComponent<engine::PlayableDirector>();
        director->references.Set("camera", &camera);
        for (size_t i = 0; i < clips.size(); ++i)
            director->clips.push_back(
                {clips[i].first, clips[i].second, std::make_unique<Probe>(log, "clip" + std::to_string(i))});
        director->stopped.AddSceneListener([this] { ++stopped; });
    }
};

TEST(Timeline, ClipsPlayInTurnAndTheEndStopsOnce) {
    Timeline tl({{0, 0.5}, {0.5, 0.5}});
    tl.t.app.Frame(0.25f);
    EXPECT_EQ(tl.log, (std::vector<std::string>{"clip0 start resolved", "clip1 start resolved", "clip0 play"}));
    tl.t.app.Frame(0.3f);
    EXPECT_EQ(tl.log.back(), "clip1 play");
    EXPECT_EQ(tl.log[tl.log.size() - 2], "clip0 pause");
    tl.t.app.RunFrames(3, 0.25f);
    EXPECT_EQ(tl.log.back(), "clip1 pause");
    EXPECT_EQ(tl.stopped, 1);
    EXPECT_FALSE(tl.director->isPlaying());
}

TEST(Timeline, AClipThatALongFramePassesOverStillPlays) {
    Timeline tl({{0.1, 0.1}, {0.5, 1}});
    tl.t.app.Frame(0.01f);
    tl.t.app.Frame(0.6f);
    EXPECT_EQ(tl.log, (std::vector<std::string>{"clip0 start resolved", "clip1 start resolved", "clip0 play",
                                                "clip0 pause", "clip1 play"}));
    EXPECT_EQ(tl.stopped, 0);
}

TEST(TimelineAsset, ReadsClipsAndNamesTheFaultyOne) {
    engine::TimelineAsset asset;
    std::string error;
    ASSERT_TRUE(engine::ReadTimeline(R"({"clips": [{"start": 1, "duration": 2.5, "Info_str": "a"}]})", asset, error));
    ASSERT_EQ(asset.clips.size(), 1u);
    EXPECT_EQ(asset.clips[0].duration, 2.5);
    EXPECT_EQ(asset.clips[0].fields["Info_str"], "a");

    struct Case {
        const char* text;
        const char* error;
    };
    for (Case c : {Case{"[]", "object"}, Case{R"({"clip": []})", "member \"clips\" must be an array"},
                   Case{R"({"clips": [{"start": 0, "duration": 1}, {"start": "1", "duration": 1}]})",
                        "clip 1: member \"start\" must be a number of seconds"},
                   Case{R"({"clips": [{"start": 0, "duration": -1}]})", "clip 0: member \"duration\" must not be negative"},
                   Case{R"({"clips": [3]})", "clip 0: must be an object"}}) {
        error.clear();
        EXPECT_FALSE(engine::ReadTimeline(c.text, asset, error)) << c.text;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.text << ": " << error;
    }
    EXPECT_EQ(asset.clips.size(), 1u) << "a failed read leaves the asset as it was";
}

TEST(TextMesh, BreaksLinesOnlyAtNewlinesAndCentresTheBlockOnItsPosition) {
    testing_support::TestApp t;
    auto& rt = t.runtime();
    rt.CreateObject("Main Camera").AddComponent<engine::Camera>().orthographicSize = 6.4f;  // 100 px per unit
    auto& object = rt.CreateObject("Txt");
    object.transform().localPosition = {0, -4};
    auto& mesh = object.AddComponent<engine::TextMesh>();
    mesh.fontSize = 40;
    mesh.text = "兩個^字\n三個字";
    t.app.Frame();
    std::vector<engine::DrawCommand> lines;
    for (const auto& command : t.app.drawList().commands)
        if (command.objectName == "Txt") lines.push_back(command);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "兩個^字");
    EXPECT_EQ(lines[1].text, "三個字");
    EXPECT_FLOAT_EQ(lines[0].fontSize, 40);
    // Headless metrics: a full font size per Chinese character, lines 1.25 font sizes apart.
    EXPECT_FLOAT_EQ(lines[0].rect.w, 3 * 40 + 20);
    EXPECT_FLOAT_EQ(lines[1].rect.x, 360 - 60);
    EXPECT_FLOAT_EQ(lines[0].rect.y, 640 + 400 - 50);
    EXPECT_FLOAT_EQ(lines[1].rect.y, 640 + 400);
}

}  // namespace
