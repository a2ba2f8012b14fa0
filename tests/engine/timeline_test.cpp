/*
 * Checks the timeline from its playback to the reading of its JSON, and the drawing of text
 * meshes. Playback tests put clips on a director, advance the app by chosen frame lengths and
 * compare what the clips' behaviours recorded or what the headless platform was told to play.
 * Reading tests parse short texts and look for the expected part of the error message. The text
 * mesh test draws one frame and compares the rectangles in the draw list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "engine/timeline/AudioPlayable.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineAsset.h"
#include "tests/support/TestApp.h"

namespace {

struct Probe : engine::PlayableBehaviour {
    Probe(std::vector<std::string>& events, std::string label) : log(events), name(std::move(label)) {}
    void OnGraphStart(const engine::ExposedReferences& resolver) override {
        // Looks the camera up by name, so the entry shows whether the director's references were
        // in place when the graph started.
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
        // Holds back waking until the constructor ends, when references, clips and listener are
        // all set.
        engine::Runtime::BuildScope scope(rt);
        auto& camera = rt.CreateObject("Main Camera").AddComponent<engine::Camera>();
        director = &rt.CreateObject("Timeline").AddComponent<engine::PlayableDirector>();
        // The name has to match the one Probe resolves.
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
    // Every clip is told of the graph's start, including the one whose turn comes later. At 0.25 s
    // only the first, from 0 to 0.5, plays.
    EXPECT_EQ(tl.log, (std::vector<std::string>{"clip0 start resolved", "clip1 start resolved", "clip0 play"}));
    // Brings the time to 0.55, inside the second clip. The old clip is paused before the new one
    // plays.
    tl.t.app.Frame(0.3f);
    EXPECT_EQ(tl.log.back(), "clip1 play");
    EXPECT_EQ(tl.log[tl.log.size() - 2], "clip0 pause");
    // Reaches 0.8, 1.05 and 1.3. The end at 1.0 is passed in the second of these frames, and the
    // third shows that the stop is not reported again.
    tl.t.app.RunFrames(3, 0.25f);
    EXPECT_EQ(tl.log.back(), "clip1 pause");
    EXPECT_EQ(tl.stopped, 1);
    EXPECT_FALSE(tl.director->isPlaying());
}

TEST(Timeline, AClipThatALongFramePassesOverStillPlays) {
    Timeline tl({{0.1, 0.1}, {0.5, 1}});
    tl.t.app.Frame(0.01f);
    // Jumps from 0.01 to 0.61, over the whole first clip (0.1 to 0.2). It still gets its play and
    // its pause, in that order, before the second clip plays.
    tl.t.app.Frame(0.6f);
    EXPECT_EQ(tl.log, (std::vector<std::string>{"clip0 start resolved", "clip1 start resolved", "clip0 play",
                                                "clip0 pause", "clip1 play"}));
    // The second clip lasts until 1.5, so the timeline is still running.
    EXPECT_EQ(tl.stopped, 0);
}

TEST(Timeline, AnAudioClipPlaysFromItsStartFadesInAndOutAndStopsAtItsEnd) {
    testing_support::TestApp t;
    auto& rt = t.runtime();
    auto clip = rt.resources().LoadClip("Audio/BGM/bgm_01");
    ASSERT_TRUE(clip);
    // Also longer than the two-second clip below, so the stop seen later cannot be the track
    // running out.
    EXPECT_GT(clip->length, 3) << "the headless backend knows an Ogg track's length";
    engine::PlayableDirector* director = nullptr;
    {
        engine::Runtime::BuildScope scope(rt);
        auto& object = rt.CreateObject("Timeline");
        auto& output = object.AddComponent<engine::AudioSource>();
        director = &object.AddComponent<engine::PlayableDirector>();
        // Sounds from 0.5 to 2.5 at volume 0.8: it fades in until 1.0 and fades out from 1.5.
        director->clips.push_back({0.5, 2, std::make_unique<engine::AudioPlayable>(output, clip, 0.8f, 2, 0.5, 1)});
        // A clip with no behaviour, there to keep the timeline going to 3.0, past the end of the
        // sound.
        director->clips.push_back({0, 3, nullptr});
    }
    const auto& sounds = t.app.platform().sounds;
    // Frames of a quarter second: the timeline's time after n of them is n / 4.
    auto volumeAfter = [&](int frames) {
        // Frames add up from call to call: this runs that many more, not that many from the start.
        t.app.RunFrames(frames, 0.25f);
        return sounds.back().volume;
    };
    t.app.RunFrames(1, 0.25f);
    EXPECT_TRUE(sounds.empty()) << "nothing before the clip's start";
    // Three frames in all, so 0.75: 0.25 into a fade of 0.5.
    EXPECT_NEAR(volumeAfter(2), 0.8f * 0.5f, 1e-4) << "half way through the fade-in";
    ASSERT_EQ(sounds.front().kind, platform::headless::SoundEvent::Kind::Start);
    EXPECT_EQ(sounds.front().clip, "bgm_01");
    EXPECT_FALSE(sounds.front().loop);
    EXPECT_NEAR(volumeAfter(1), 0.8f, 1e-4) << "full between the fades";
    // Now at 2.0, with 0.5 left of a fade-out of 1.
    EXPECT_NEAR(volumeAfter(4), 0.8f * 0.5f, 1e-4) << "half way through the fade-out";
    // At 2.25 the volume is still 0.8 * 0.25 = 0.2. The frame at 2.5 first sets it to 0 and then
    // stops, so the entry before the Stop must be silent.
    t.app.RunFrames(2, 0.25f);
    EXPECT_EQ(sounds.back().kind, platform::headless::SoundEvent::Kind::Stop) << "the clip's end stops the sound";
    EXPECT_NEAR(sounds[sounds.size() - 2].volume, 0, 1e-4) << "after fading to silence";
    EXPECT_TRUE(director->isPlaying()) << "the other clip goes on";

    struct Case {
        double time, in, out;
        float gain;
    };
    // All for a clip of 4 seconds. At 3 with a fade-out of 2, one second is left, giving 0.5. A
    // fade of length 0 keeps full gain even at the very start or end, and past the end a fade-out
    // stays at 0 instead of going negative.
    for (Case c : {Case{0, 0, 0, 1}, Case{1, 0, 0, 1}, Case{0, 2, 0, 0}, Case{3, 2, 2, 0.5f}, Case{4, 0, 0, 1},
                   Case{4, 1, 1, 0}, Case{5, 1, 1, 0}})
        EXPECT_FLOAT_EQ(engine::FadeGain(c.time, 4, c.in, c.out), c.gain) << c.time << " " << c.in << " " << c.out;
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
    // The asset still holds the clip read above, so these failures also show that a bad text does
    // not touch it. Clips are counted from 0 in the messages.
    for (Case c : {Case{"[]", "object"}, Case{R"({"clip": []})", "member \"clips\" must be an array"},
                   Case{R"({"clips": [{"start": 0, "duration": 1}, {"start": "1", "duration": 1}]})",
                        "clip 1: member \"start\" must be a number of seconds"},
                   Case{R"({"clips": [{"start": 0, "duration": -1}]})", "clip 0: member \"duration\" must not be negative"},
                   Case{R"({"clips": [3]})", "clip 0: must be an object"}}) {
        // Cleared so that a message from the case before cannot satisfy the search.
        error.clear();
        EXPECT_FALSE(engine::ReadTimeline(c.text, asset, error)) << c.text;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.text << ": " << error;
    }
    EXPECT_EQ(asset.clips.size(), 1u) << "a failed read leaves the asset as it was";
}

TEST(TimelineAsset, ReadsTheAudioTrackWithItsDefaultsAndNamesTheFaultyClip) {
    engine::TimelineAsset asset;
    std::string error;
    // The first audio clip gives a volume and a fade-out, the second leaves them out, which brings
    // the defaults to light.
    ASSERT_TRUE(engine::ReadTimeline(
        R"({"clips": [], "audio": [{"start": 0, "duration": 80, "clip": "Audio/BGM/x", "volume": 0.5, "fadeOut": 4},
                                   {"start": 1, "duration": 2, "clip": "y"}]})",
        asset, error))
        << error;
    ASSERT_EQ(asset.audio.size(), 2u);
    EXPECT_EQ(asset.audio[0].clip, "Audio/BGM/x");
    EXPECT_FLOAT_EQ(asset.audio[0].volume, 0.5f);
    EXPECT_EQ(asset.audio[0].fadeIn, 0);
    EXPECT_EQ(asset.audio[0].fadeOut, 4);
    // Full volume when none is given.
    EXPECT_FLOAT_EQ(asset.audio[1].volume, 1);
    // A successful read replaces the whole asset, so the two audio clips from before are gone.
    ASSERT_TRUE(engine::ReadTimeline(R"({"clips": []})", asset, error));
    EXPECT_TRUE(asset.audio.empty()) << "the audio track is optional";

    struct Case {
        const char* audio;
        const char* error;
    };
    // In the case of the two fades, 2 + 2 = 4 seconds do not fit a clip of 3, though each alone
    // would.
    for (Case c : {Case{R"({})", "member \"audio\" must be an array"},
                   Case{R"([{"start": 0, "duration": 1}])", "audio clip 0: member \"clip\" must name a sound"},
                   Case{R"([{"start": 0, "duration": 1, "clip": ""}])", "member \"clip\" must name a sound"},
                   Case{R"([{"start": 0, "duration": 1, "clip": "a"}, {"duration": 1, "clip": "a"}])",
                        "audio clip 1: member \"start\" must be a number of seconds"},
                   Case{R"([{"start": 0, "duration": 1, "clip": "a", "volume": 1.5}])", "from 0 to 1"},
                   Case{R"([{"start": 0, "duration": 1, "clip": "a", "fadeIn": -1}])", "\"fadeIn\" must not be negative"},
                   Case{R"([{"start": 0, "duration": 3, "clip": "a", "fadeIn": 2, "fadeOut": 2}])",
                        "longer than the clip"},
                   Case{R"([7])", "audio clip 0: must be an object"}}) {
        error.clear();
        // Wraps the fragment in a timeline that is otherwise valid, so the audio member is the
        // only thing that can be refused.
        const std::string text = std::string(R"({"clips": [], "audio": )") + c.audio + "}";
        EXPECT_FALSE(engine::ReadTimeline(text, asset, error)) << c.audio;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.audio << ": " << error;
    }
}

TEST(TextMesh, BreaksLinesOnlyAtNewlinesAndCentresTheBlockOnItsPosition) {
    testing_support::TestApp t;
    auto& rt = t.runtime();
    // Twice 6.4 units at 100 px each gives a view 1280 px high, with its middle at y 640.
    rt.CreateObject("Main Camera").AddComponent<engine::Camera>().orthographicSize = 6.4f;  // 100 px per unit
    auto& object = rt.CreateObject("Txt");
    object.transform().localPosition = {0, -4};
    auto& mesh = object.AddComponent<engine::TextMesh>();
    mesh.fontSize = 40;
    mesh.text = "兩個^字\n三個字";
    t.app.Frame();
    std::vector<engine::DrawCommand> lines;
    // The draw list is for the whole frame, so commands are picked by the object's name. One
    // command is expected per line of text.
    for (const auto& command : t.app.drawList().commands)
        if (command.objectName == "Txt") lines.push_back(command);
    ASSERT_EQ(lines.size(), 2u);
    // The ^ is kept as an ordinary character and is as wide as a Latin one: 20 at size 40.
    EXPECT_EQ(lines[0].text, "兩個^字");
    EXPECT_EQ(lines[1].text, "三個字");
    EXPECT_FLOAT_EQ(lines[0].fontSize, 40);
    // Headless metrics: a full font size per Chinese character, lines 1.25 font sizes apart.
    EXPECT_FLOAT_EQ(lines[0].rect.w, 3 * 40 + 20);
    // Three characters are 120 wide, so the line starts 60 left of the middle at 360.
    EXPECT_FLOAT_EQ(lines[1].rect.x, 360 - 60);
    // Four units down is 400 px below the middle, at 1040. Two lines of 50 make a block of 100, so
    // its top is 50 above that and the second line starts exactly there.
    EXPECT_FLOAT_EQ(lines[0].rect.y, 640 + 400 - 50);
    EXPECT_FLOAT_EQ(lines[1].rect.y, 640 + 400);
}

}  // namespace
