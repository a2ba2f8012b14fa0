/*
 * Checks what an audio source asks of the platform: plays, stops and mutes leave events in the
 * headless backend's list, and the voices still sounding can be read beside it. The list is not
 * cleared within a test, so indices count from its start. Clips end only as the app runs time
 * forward.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/audio/AudioSource.h"
#include "tests/support/TempDirectory.h"
#include "tests/support/TestApp.h"

namespace fs = std::filesystem;
using platform::headless::SoundEvent;

namespace {

// A content folder with two clips; the headless backend gives each a length of one second.
fs::path ClipContent(const testing_support::TempDirectory& scratch) {
    for (const char* name : {"hit.ogg", "song.ogg"}) std::ofstream(scratch / name) << "";
    return scratch.path();
}

// Member order matters: the clip files are written before the app opens the folder, and the app is
// destroyed before scratch.
struct AudioSourceTest : ::testing::Test {
    testing_support::TempDirectory scratch;
    fs::path root = ClipContent(scratch);
    testing_support::TestApp t{root};
    engine::AudioSource& source = t.runtime().CreateObject("speaker").AddComponent<engine::AudioSource>();
    engine::AudioClipPtr hit = t.runtime().resources().LoadClip("hit");
    engine::AudioClipPtr song = t.runtime().resources().LoadClip("song");

    const std::vector<SoundEvent>& sounds() { return t.app.platform().sounds; }
};

TEST_F(AudioSourceTest, OneShotsOverlapAtTheirScaleAndEndOnTheirOwn) {
    ASSERT_TRUE(hit);
    source.SetVolume(0.8f);
    source.PlayOneShot(hit);
    source.PlayOneShot(hit, 0.5f);
    ASSERT_EQ(sounds().size(), 2u);
    EXPECT_NE(sounds()[0].voice, sounds()[1].voice);
    for (const auto& sound : sounds()) {
        EXPECT_EQ(sound.kind, SoundEvent::Kind::Start);
        EXPECT_EQ(sound.clip, "hit");
        EXPECT_EQ(sound.source, "speaker");
        EXPECT_FALSE(sound.loop);
    }
    EXPECT_FLOAT_EQ(sounds()[0].volume, 0.8f);
    // The scale multiplies the source's volume: 0.8 x 0.5 = 0.4.
    EXPECT_FLOAT_EQ(sounds()[1].volume, 0.4f);
    EXPECT_EQ(t.app.platform().voices().size(), 2u);
    t.app.RunSeconds(1.1f);
    EXPECT_TRUE(t.app.platform().voices().empty());
}

TEST_F(AudioSourceTest, MuteSilencesWhatIsSoundingAndWhatComesLater) {
    source.clip = song;
    source.loop = true;
    source.Play();
    source.PlayOneShot(hit);
    source.SetMute(true);
    // Events 0 and 1 are the two starts; muting adds one Change for each voice, at 2 and 3.
    ASSERT_EQ(sounds().size(), 4u);
    for (size_t i : {2u, 3u}) {
        EXPECT_EQ(sounds()[i].kind, SoundEvent::Kind::Change);
        EXPECT_TRUE(sounds()[i].muted);
    }
    source.PlayOneShot(hit);
    EXPECT_TRUE(sounds().back().muted) << "a one-shot started while muted";
    source.SetMute(false);
    // Includes the one-shot that began muted, so unmuting must reach every voice.
    for (const auto& [voice, playing] : t.app.platform().voices()) EXPECT_FALSE(playing.params.muted) << voice;
}

TEST_F(AudioSourceTest, VolumeIsKeptWithinZeroAndOne) {
    for (auto [asked, kept] : {std::pair{1.5f, 1.0f}, {-0.2f, 0.0f}, {0.4f, 0.4f}}) {
        source.SetVolume(asked);
        EXPECT_FLOAT_EQ(source.volume(), kept) << asked;
    }
}

TEST_F(AudioSourceTest, LoopingClipPlaysUntilStoppedAndDeactivationStopsEverything) {
    source.clip = song;
    source.loop = true;
    source.Play();
    // Three times the clip's length, so only looping can keep it playing.
    t.app.RunSeconds(3);
    EXPECT_TRUE(source.isPlaying());
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(sounds().back().kind, SoundEvent::Kind::Stop);

    source.loop = false;
    source.Play();
    t.app.RunSeconds(1.1f);
    EXPECT_FALSE(source.isPlaying()) << "a clip without loop ends after its length";

    source.loop = true;
    source.Play();
    source.PlayOneShot(hit);
    // No frame runs after this: the loop and the one-shot must both end within the call.
    source.gameObject().SetActive(false);
    EXPECT_TRUE(t.app.platform().voices().empty());
}

}  // namespace
