/*
 * Checks how the main music channel and its layer channel change tracks, fade, stop and mute,
 * stepped frame by frame on the headless backend. The tests ask for tracks through SetBGM, let
 * frames pass, then read the channels' audio sources and the backend's sound log. A new track
 * first waits for a fade out and then fades in, so results are read only after enough frames.
 * Requests on the main channel also steer the layer: one name fades it out, two names start it,
 * and an empty name leaves it alone.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/audio/AudioSource.h"
#include "game/LogItems.h"
#include "game/audio/AudioRig.h"
#include "game/audio/BGMControl.h"
#include "game/audio/BGMControl_Child.h"
#include "tests/game/audio_fixture.h"
#include "tests/support/TestApp.h"

using platform::headless::SoundEvent;

namespace game {
namespace {

struct MusicTest : ::testing::Test {
    // Declared before the app, which takes its root: members are built in order and destroyed in
    // reverse, so the folder outlives the app that uses it.
    audio_fixture::FixtureContent content{{"Audio/BGM/bgm_04.ogg", "Audio/BGM/bgm_05.ogg", "Audio/BGM/BGM00.ogg",
                                           "Audio/BGM/layer_a.ogg", "Audio/BGM/layer_b.ogg"}};
    testing_support::TestApp t{content.root()};
    BGMControl* music = nullptr;
    BGMControl_Child* child = nullptr;

    void SetUp() override { Start(); }
    void Start() {
        EnsureAudio(t.runtime());
        t.app.Frame();
        music = t.runtime().FindObjectOfType<BGMControl>();
        child = t.runtime().FindObjectOfType<BGMControl_Child>();
        ASSERT_TRUE(music && child);
    }
    static engine::AudioSource& Out(MusicChannel& channel) {
        return *channel.gameObject().GetComponent<engine::AudioSource>();
    }
    // The track the channel plays now, or "" when silent.
    static std::string Playing(MusicChannel& channel) {
        auto& out = Out(channel);
        return out.isPlaying() && out.clip ? out.clip->name : "";
    }
    // Two seconds are 120 frames, enough for a whole switch on either channel: 34 out and 34 in on
    // the main one, 52 and 52 on the layer.
    void Settle() { t.app.RunSeconds(2); }
    // Counts from 1 and checks after each frame, so a condition that already holds still costs a
    // frame and gives 1. If the limit passes the result is -1, which matches no expected count.
    int FramesUntil(const std::function<bool()>& done, int limit = 200) {
        for (int frame = 1; frame <= limit; ++frame) {
            t.app.Frame();
            if (done()) return frame;
        }
        return -1;
    }
    int Count(SoundEvent::Kind kind, const std::string& clip) {
        int count = 0;
        for (const auto& sound : t.app.platform().sounds) count += sound.kind == kind && sound.clip == clip;
        return count;
    }
};

// Nothing plays at first, yet the fade out still runs its full length from volume 1, and the clip
// is set only when it ends. A non-null clip therefore marks the turning point between the two
// counts.
TEST_F(MusicTest, SwitchFadesOutThenInAtEachChannelsRate) {
    struct Case {
        MusicChannel* channel;
        std::function<void()> request;
        int framesOut;  // at 60 frames per second, from volume 1
        int framesIn;
    };
    // The layer first: a one-name request on the main channel fades the layer out.
    for (const Case& c : {Case{child, [&] { child->SetBGM("layer_a"); }, 52, 52},
                          Case{music, [&] { music->SetBGM("bgm_04"); }, 34, 34}}) {
        c.request();
        EXPECT_EQ(c.channel->fadeStatus(), MusicChannel::kSwitching);
        EXPECT_EQ(FramesUntil([&] { return Out(*c.channel).clip != nullptr; }), c.framesOut);
        EXPECT_TRUE(Out(*c.channel).isPlaying());
        EXPECT_TRUE(t.app.platform().sounds.back().loop);
        EXPECT_EQ(FramesUntil([&] { return c.channel->fadeStatus() == MusicChannel::kIdle; }), c.framesIn);
        EXPECT_GT(Out(*c.channel).volume(), 0.99f);
        EXPECT_FALSE(c.channel->enabled()) << "the step switches itself off";
    }
}

TEST_F(MusicTest, SameTrackGoesOnWithoutADipWhileTheLayerFadesOut) {
    music->SetBGM("bgm_04", "layer_a");
    EXPECT_TRUE(t.app.HasLogItem(game::log_items::kMusicPlaying, "bgm_04", "layer_a"));
    Settle();
    ASSERT_EQ(Playing(*music), "bgm_04");
    ASSERT_EQ(Playing(*child), "layer_a");

    music->SetBGM("bgm_04");
    // Sixty frames outlast the layer's fade out of 52, and checking the volume on each one catches
    // even a dip that lasts a single frame.
    for (int frame = 0; frame < 60; ++frame) {
        t.app.Frame();
        ASSERT_FLOAT_EQ(Out(*music).volume(), 1.0f) << frame;
    }
    EXPECT_EQ(Count(SoundEvent::Kind::Stop, "bgm_04"), 0);
    EXPECT_EQ(Playing(*child), "");
    EXPECT_EQ(child->fadeStatus(), MusicChannel::kFadingOut);
    EXPECT_FALSE(child->enabled());
}

TEST_F(MusicTest, EmptyNameSilencesTheMainChannelAtOnce) {
    music->SetBGM("bgm_04", "layer_a");
    Settle();
    music->SetBGM("");
    // No frame has run since the request, so the stop comes from SetBGM itself and not from a
    // fade.
    EXPECT_EQ(t.app.platform().sounds.back().kind, SoundEvent::Kind::Stop);
    EXPECT_EQ(Out(*music).clip, nullptr);
    t.app.RunSeconds(1);
    EXPECT_EQ(Playing(*child), "layer_a") << "the layer is left alone";

    music->SetBGM("bgm_05");
    // Five frames are well inside the 34 of the fade out, so bgm_05 has not started and there is
    // no clip for the empty name to stop.
    t.app.RunFrames(5);
    music->SetBGM("");
    Settle();
    EXPECT_EQ(Playing(*music), "bgm_05") << "a switch under way still completes";
}

// FadeOut keeps the clip on the source, unlike an empty name, which clears it. That is why the
// same name still counts as current afterwards, and a different one is needed here to start a
// switch.
TEST_F(MusicTest, FadeOutStaysStoppedUntilAnotherTrackIsAsked) {
    music->SetBGM("bgm_04");
    Settle();
    music->FadeOut();
    Settle();
    EXPECT_EQ(Playing(*music), "");
    EXPECT_EQ(music->fadeStatus(), MusicChannel::kFadingOut);
    EXPECT_TRUE(music->enabled()) << "the main channel keeps stepping";
    music->SetBGM("bgm_04");
    Settle();
    EXPECT_EQ(Playing(*music), "") << "still the current clip, so no switch starts";
    music->SetBGM("bgm_05");
    Settle();
    EXPECT_EQ(Playing(*music), "bgm_05");
}

TEST_F(MusicTest, TwoNamesStartTheCurrentTrackOverAndFadeInTheLayer) {
    music->SetBGM("bgm_04");
    Settle();
    // A second name forces a full switch even for the current track, where one name would have
    // left it playing. The first start and this one make the two counted below.
    music->SetBGM("bgm_04", "layer_b");
    t.app.RunFrames(10);
    EXPECT_LT(Out(*music).volume(), 1.0f) << "the main track fades out";
    Settle();
    EXPECT_EQ(Count(SoundEvent::Kind::Start, "bgm_04"), 2);
    EXPECT_EQ(Playing(*music), "bgm_04");
    EXPECT_EQ(Playing(*child), "layer_b");
}

TEST_F(MusicTest, RequestDuringFadeInStartsFromTheVolumeReached) {
    music->SetBGM("bgm_04");
    // 34 frames fade out and the next 10 fade in, which brings the volume to about 0.29.
    t.app.RunFrames(44);
    ASSERT_EQ(music->fadeStatus(), MusicChannel::kFadingIn);
    float reached = Out(*music).volume();
    ASSERT_LT(reached, 0.5f);
    music->SetBGM("bgm_05");
    t.app.Frame();
    EXPECT_NEAR(Out(*music).volume(), reached - BGMControl::kFadeRate / 60, 1e-5);
    // About 0.3 at 0.029 a frame: ten frames in all.
    EXPECT_EQ(FramesUntil([&] { return Playing(*music) == "bgm_05"; }), 9);
}

TEST_F(MusicTest, UnknownTrackLogsThenTheChannelStaysSilent) {
    music->SetBGM("bgm_04");
    Settle();
    // The lookup happens inside SetBGM, so the error is logged before any frame runs, and the old
    // track is not kept as a fallback.
    music->SetBGM("nope");
    EXPECT_TRUE(t.app.HasLogItem(game::log_items::kMusicNotFound, "nope"));
    EXPECT_EQ(t.app.logLines().back().level, engine::LogLevel::Error);
    Settle();
    EXPECT_EQ(Playing(*music), "");
    EXPECT_EQ(music->fadeStatus(), MusicChannel::kIdle);
    child->SetBGM("");
    EXPECT_TRUE(t.app.HasLogItem(game::log_items::kMusicNotFound, "")) << "the layer looks the empty name up";
    child->SetBGM("../SE/se_button");
    EXPECT_TRUE(t.app.HasLogItem(game::log_items::kMusicNotFound, "../SE/se_button")) << "names never leave the folder";
}

TEST_F(MusicTest, StoredMuteStateAndTheSwitchReachBothChannels) {
    // Both 1 and 4 mute, and 4 is written back as 1. Each round has its own app, so that the
    // stored value is there before EnsureAudio builds the channels.
    for (int stored : {1, 4}) {
        testing_support::TestApp local(content.root());
        local.prefs.SetInt("BGM_Stuats", stored);
        EnsureAudio(local.runtime());
        local.app.Frame();
        auto* main = local.runtime().FindObjectOfType<BGMControl>();
        auto* second = local.runtime().FindObjectOfType<BGMControl_Child>();
        EXPECT_EQ(main->Status, 1);
        EXPECT_EQ(local.prefs.GetInt("BGM_Stuats"), 1) << stored;
        EXPECT_TRUE(Out(*main).mute() && Out(*second).mute());

        main->SetBGM("bgm_04", "layer_a");
        local.app.RunSeconds(2);
        EXPECT_TRUE(local.app.platform().sounds.back().muted) << "fades go on while muted";
        // The argument says whether music should be on, while Status is 1 when muted, so passing
        // Status != 0 flips the state: 1 gives true, and Status becomes 0.
        main->MuteSetting(main->Status != 0);
        EXPECT_EQ(main->Status, 0);
        EXPECT_EQ(local.prefs.GetInt("BGM_Stuats"), 0);
        EXPECT_FALSE(Out(*main).mute());
        EXPECT_FALSE(Out(*second).mute()) << "the layer sounds again at once";
        EXPECT_EQ(second->Status, 0);
        main->MuteSetting(false);
        EXPECT_TRUE(Out(*main).mute() && Out(*second).mute()) << "music off silences the layer too";
        EXPECT_EQ(local.prefs.GetInt("BGM_Stuats"), 1);
    }
}

TEST_F(MusicTest, ResetPlaysTheDefaultTrackOnlyInTheTapScenes) {
    for (const char* scene : {"Logo", "Work", "Main"}) t.runtime().RegisterScene(scene, [](engine::Runtime&) {});
    for (auto [scene, expected] : {std::pair{"Logo", ""}, {"Work", "BGM00"}, {"Main", "BGM00"}}) {
        // Clears the track left by the round before; otherwise Main would find BGM00 still playing
        // from Work.
        music->SetBGM("");
        t.runtime().LoadScene(scene);
        t.app.Frame();
        music->ResetBGM();
        Settle();
        EXPECT_EQ(Playing(*music), expected) << scene;
    }
}

TEST_F(MusicTest, AskingForTheCurrentTrackCallsOffAPendingSwitch) {
    music->SetBGM("bgm_04", "layer_a");
    Settle();
    music->SetBGM("bgm_05");
    // Ten of the 34 fade-out frames have passed, so bgm_05 has not begun and bgm_04 is still
    // playing. Asking for bgm_04 now brings it back without stopping or restarting it.
    t.app.RunFrames(10);
    music->SetBGM("bgm_04");
    Settle();
    EXPECT_EQ(Playing(*music), "bgm_04");
    EXPECT_EQ(Count(SoundEvent::Kind::Start, "bgm_05"), 0);
    EXPECT_EQ(Count(SoundEvent::Kind::Stop, "bgm_04"), 0);

    // The layer faded out by a one-name request comes back when asked for again.
    EXPECT_EQ(Playing(*child), "");
    music->SetBGM("bgm_04", "layer_a");
    Settle();
    EXPECT_EQ(Playing(*child), "layer_a");
}

TEST_F(MusicTest, TheAudioRootIsMadeOnceAndOutlivesTheEnding) {
    auto& root = EnsureAudio(t.runtime());
    EXPECT_EQ(&EnsureAudio(t.runtime()), &root);
    EXPECT_EQ(t.runtime().FindObjectsOfType<BGMControl>().size(), 1u);
    EXPECT_EQ(t.runtime().FindObjectsOfType<BGMControl_Child>().size(), 1u);
    EXPECT_EQ(music->_child, child);

    auto& singleton = t.runtime().CreateObject("SingletonObject");
    t.runtime().DontDestroyOnLoad(singleton);
    t.runtime().RegisterScene("Logo", [](engine::Runtime& runtime) { EnsureAudio(runtime); });
    music->SetBGM("bgm_04");
    Settle();
    t.runtime().Destroy(singleton);
    t.runtime().LoadScene("Logo");
    t.app.RunFrames(3);
    EXPECT_EQ(&EnsureAudio(t.runtime()), &root);
    EXPECT_EQ(Playing(*music), "bgm_04");
    // An equal address could also belong to a new object, but with no stop logged the track is
    // known to have played through.
    EXPECT_EQ(Count(SoundEvent::Kind::Stop, "bgm_04"), 0);
}

}  // namespace
}  // namespace game
