/*
 * Checks sound effects on a headless platform, using small content folders created for the tests.
 * EnsureAudio sets up the rig and one frame runs, after which PlayAudio and MuteSetting leave
 * sound events, log lines and a stored mute state to examine. Sound files and stored values have
 * to be in place before that set-up.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "game/LogItems.h"
#include "game/audio/AudioControl.h"
#include "game/audio/AudioRig.h"
#include "tests/game/audio_fixture.h"
#include "tests/support/TestApp.h"

using platform::headless::SoundEvent;

namespace game {
namespace {

struct EffectsTest : ::testing::Test {
    // Declared before the app, which is given this folder's path, so the folder also outlives the
    // app.
    audio_fixture::FixtureContent content{{"Audio/SE/se_button.ogg", "Audio/SE/se_next.ogg",
                                           "Audio/SE/water-drop1.ogg", "Audio/SE/twin.ogg"}};
    testing_support::TestApp t{content.root()};

    AudioControl& Start() {
        EnsureAudio(t.runtime());
        t.app.Frame();
        return *t.runtime().FindObjectOfType<AudioControl>();
    }
    std::vector<SoundEvent> Starts() {
        std::vector<SoundEvent> starts;
        for (const auto& sound : t.app.platform().sounds)
            if (sound.kind == SoundEvent::Kind::Start) starts.push_back(sound);
        return starts;
    }
};

TEST_F(EffectsTest, PlaysNamesAsOverlappingOneShotsAtTheirScale) {
    auto& effects = Start();
    effects.PlayAudio("se_button");
    effects.PlayAudio("se_button");
    effects.PlayAudio("water-drop1", 2.0f);
    effects.PlayAudio("se_next", 0.5f);
    auto starts = Starts();
    ASSERT_EQ(starts.size(), 4u);
    EXPECT_EQ(starts[0].clip, "se_button");
    EXPECT_EQ(starts[1].clip, "se_button");
    // The same name twice gives two voices, so a repeated effect does not cut off the first.
    EXPECT_NE(starts[0].voice, starts[1].voice);
    EXPECT_EQ(t.app.platform().voices().size(), 4u) << "none interrupts another";
    // A scale above 1 is passed on as it is, not clamped.
    EXPECT_FLOAT_EQ(starts[2].volume, 2.0f);
    EXPECT_FLOAT_EQ(starts[3].volume, 0.5f);
    for (const auto& start : starts) {
        EXPECT_EQ(start.source, "AudioControl");
        EXPECT_FALSE(start.loop);
    }
}

TEST_F(EffectsTest, UnknownNameLogsAndPlaysNothing) {
    auto& effects = Start();
    // "SE_Button" differs from a real file only in its capitals, so names are matched by exact
    // case.
    for (const char* name : {"SE_Button", "missing", ""}) {
        effects.PlayAudio(name);
        EXPECT_TRUE(t.app.HasLogItem(game::log_items::kSoundNotFound, name)) << name;
        EXPECT_EQ(t.app.logLines().back().level, engine::LogLevel::Error);
    }
    EXPECT_TRUE(Starts().empty());
}

TEST_F(EffectsTest, TheLastOfEqualNamesIsPlayed) {
    // Written before Start so that the folder listing includes it. Two seconds in, only the
    // three-second file can still be sounding.
    content.WriteWav("Audio/SE/twin.wav", 3);  // listed after twin.ogg, and three seconds long
    auto& effects = Start();
    effects.PlayAudio("twin");
    t.app.RunSeconds(2);
    EXPECT_EQ(t.app.platform().voices().size(), 1u) << "the one-second twin.ogg would have ended";
}

TEST_F(EffectsTest, StoredMuteStateIsAppliedAndNormalised) {
    struct Case {
        std::optional<int> stored;
        int status;
        bool muted;
    };
    // A stored 7 becomes 1: values other than 0 that are tried here count as muted, and the plain
    // form is stored again.
    for (Case c : {Case{std::nullopt, 0, false}, Case{0, 0, false}, Case{1, 1, true}, Case{7, 1, true}}) {
        testing_support::TestApp local(content.root());
        if (c.stored) local.prefs.SetInt("SE_Stuats", *c.stored);
        EnsureAudio(local.runtime());
        local.app.Frame();
        auto& effects = *local.runtime().FindObjectOfType<AudioControl>();
        EXPECT_EQ(effects.Status, c.status);
        EXPECT_EQ(local.prefs.GetInt("SE_Stuats"), c.status) << "written back";
        effects.PlayAudio("se_button");
        EXPECT_EQ(local.app.platform().sounds.back().muted, c.muted);
    }
}

TEST_F(EffectsTest, MutingSilencesSoundingEffectsAndLastsAcrossRestarts) {
    auto& effects = Start();
    effects.PlayAudio("se_button");
    // The argument says whether sound is on, so false mutes.
    effects.MuteSetting(false);
    const auto& last = t.app.platform().sounds.back();
    EXPECT_EQ(last.kind, SoundEvent::Kind::Change);
    EXPECT_TRUE(last.muted);
    EXPECT_EQ(effects.Status, 1);
    EXPECT_EQ(t.prefs.GetInt("SE_Stuats"), 1);

    platform::headless::HeadlessApp restarted(content.root(), t.prefs);
    EnsureAudio(restarted.runtime());
    restarted.Frame();
    auto& again = *restarted.runtime().FindObjectOfType<AudioControl>();
    EXPECT_EQ(again.Status, 1);
    // Passing "is muted now" flips the state: Status 1 gives true, which turns sound back on and
    // stores 0.
    again.MuteSetting(again.Status != 0);
    EXPECT_EQ(again.Status, 0);
    EXPECT_EQ(t.prefs.GetInt("SE_Stuats"), 0);
}

TEST(EffectsFolderTest, MissingOrEmptyFolderGivesAClearLineAndSilence) {
    audio_fixture::FixtureContent missing;
    // A folder holding only a text file counts as having no sounds.
    audio_fixture::FixtureContent empty{{"Audio/SE/readme.txt"}};
    for (auto* content : {&missing, &empty}) {
        testing_support::TestApp t(content->root());
        EnsureAudio(t.runtime());
        t.app.Frame();
        ASSERT_FALSE(t.app.logLines().empty());
        // The first line logged must name the folder, in quotation marks.
        EXPECT_NE(t.app.logLines().front().text.find("\"Audio/SE\""), std::string::npos);
        t.runtime().FindObjectOfType<AudioControl>()->PlayAudio("se_button");
        EXPECT_TRUE(t.app.HasLogItem(game::log_items::kSoundNotFound, "se_button"));
        EXPECT_TRUE(t.app.platform().sounds.empty());
    }
}

}  // namespace
}  // namespace game
