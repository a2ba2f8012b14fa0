/*
 * Checks how pausing affects game time, timed waits and sound. A component started with the
 * fixture sums the scaled and unscaled frame times and runs a coroutine that waits one second,
 * while the headless platform shows whether audio is held. Tests pause and resume by reason,
 * directly or through the away state, and compare these after a known number of frames.
 */
#include <gtest/gtest.h>

#include "tests/support/TestApp.h"

using engine::PauseReason;

namespace {

// Adds up both clocks each frame and finishes a one-second wait.
struct Clocks : engine::Component {
    float scaled = 0;
    float unscaled = 0;
    bool waited = false;
    // Runs in the first frame, so the wait covers nearly the same frames as the sums.
    void Start() override { StartCoroutine(Wait()); }
    void Update() override {
        scaled += runtime().time().deltaTime();
        unscaled += runtime().time().unscaledDeltaTime();
    }
    engine::Task Wait() {
        co_await engine::WaitForSeconds{1.0f};
        waited = true;
    }
};

struct PauseTest : ::testing::Test {
    // The members below are initialised in this order, each from those above it, so the order must
    // stay.
    testing_support::TestApp t;
    engine::Runtime& runtime = t.runtime();
    Clocks& clocks = runtime.CreateObject("clocks").AddComponent<Clocks>();
    platform::headless::HeadlessPlatform& platform = t.app.platform();
};

TEST_F(PauseTest, PausedGameTimeStandsStillWhileTheClockRuns) {
    // A default frame is 1/60 s, so this is half a second of game time.
    t.app.RunFrames(30);
    runtime.Pause(PauseReason::Away);
    EXPECT_TRUE(runtime.IsPaused());
    t.app.RunFrames(120);
    EXPECT_FALSE(clocks.waited) << "a timed wait does not advance while paused";
    EXPECT_NEAR(clocks.scaled, 30 / 60.0f, 1e-4f);
    // The unscaled clock counts the paused frames too: 30 + 120 = 150.
    EXPECT_NEAR(clocks.unscaled, 150 / 60.0f, 1e-4f);
    EXPECT_EQ(runtime.time().deltaTime(), 0.0f);
    EXPECT_GT(runtime.time().unscaledDeltaTime(), 0.0f);
    runtime.Resume(PauseReason::Away);
    // 30 + 29 = 59 unpaused frames, just short of the second. Two more make 61, which leaves a
    // frame to spare for rounding.
    t.app.RunFrames(29);
    EXPECT_FALSE(clocks.waited);
    t.app.RunFrames(2);
    EXPECT_TRUE(clocks.waited) << "the wait resumes where it stood";
}

TEST_F(PauseTest, ReasonsAreASetAndOnlyAwayHoldsTheSound) {
    runtime.Pause(PauseReason::Ad);
    EXPECT_FALSE(platform.audioPaused) << "an ad plays its own sound";
    runtime.Pause(PauseReason::Away);
    // A reason is held once however often it is given, so the single Resume below releases it.
    runtime.Pause(PauseReason::Away);
    EXPECT_TRUE(platform.audioPaused);
    runtime.Resume(PauseReason::Away);
    EXPECT_FALSE(platform.audioPaused);
    EXPECT_TRUE(runtime.IsPaused()) << "the ad still holds the game";
    EXPECT_TRUE(runtime.IsPausedFor(PauseReason::Ad));
    EXPECT_FALSE(runtime.IsPausedFor(PauseReason::Away));
    runtime.Resume(PauseReason::Ad);
    // Resuming a reason that is not held changes nothing.
    runtime.Resume(PauseReason::Ad);
    EXPECT_FALSE(runtime.IsPaused());
}

TEST_F(PauseTest, PausedSoundsDoNotEnd) {
    auto clip = platform.LoadClip(testing_support::ShippedContent() / "Audio/SE/se_button.ogg");
    ASSERT_NE(clip.id, 0u);
    engine::VoiceId voice = platform.Play(clip.id, {"se_button", "test", 1, false, false});
    runtime.Pause(PauseReason::Away);
    // Longer than the whole clip, so the voice would have ended if it had kept running.
    t.app.RunSeconds(clip.lengthSeconds + 1);
    EXPECT_TRUE(platform.IsPlaying(voice));
    runtime.Resume(PauseReason::Away);
    t.app.RunSeconds(clip.lengthSeconds + 1);
    EXPECT_FALSE(platform.IsPlaying(voice));
}

TEST_F(PauseTest, BeingAwayPausesUnlessThePlayerTurnedItOff) {
    runtime.SetAway(true);
    EXPECT_TRUE(runtime.IsPausedFor(PauseReason::Away));
    // The away state is remembered apart from the setting, which is why switching it back on
    // pauses again without another SetAway.
    runtime.SetPauseWhenAway(false);
    EXPECT_FALSE(runtime.IsPaused()) << "turning the setting off while away resumes";
    EXPECT_FALSE(platform.audioPaused);
    runtime.SetPauseWhenAway(true);
    EXPECT_TRUE(runtime.IsPaused());
    runtime.SetAway(false);
    EXPECT_FALSE(runtime.IsPaused());
    runtime.Pause(PauseReason::Ad);
    runtime.SetAway(true);
    // Withdraws only the Away reason.
    runtime.SetAway(false);
    EXPECT_TRUE(runtime.IsPausedFor(PauseReason::Ad)) << "coming back does not end an ad's pause";
}

}  // namespace
