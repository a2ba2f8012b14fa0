/*
 * Checks that marking the window as away freezes the running main scene, and that a stored choice
 * turns this off. Progress, the pet's place and its animation are noted as the window goes away,
 * before another frame runs, and compared after simulated seconds have passed.
 */
#include "engine/anim/Animator.h"
#include "tests/game/main_scene_fixture.h"

namespace {

using main_scene::MainSceneTest;
using main_scene::Record;

// Whether any looping voice (the music) sounds.
bool MusicPlays(platform::headless::HeadlessPlatform& platform) {
    // The pause covers the whole platform, so the first looping voice settles the answer; with no
    // such voice the music counts as silent.
    for (const auto& [id, voice] : platform.voices())
        if (voice.params.loop) return !platform.audioPaused;
    return false;
}

TEST_F(MainSceneTest, AwayStopsAutoTapsMusicAndThePetUntilTheWindowIsBack) {
    Open(Record(0, 1, 10));
    Play().IsAuto = true;
    t.app.RunSeconds(2);
    ASSERT_GT(Data().XP, 10) << "auto taps count";
    ASSERT_TRUE(MusicPlays(t.app.platform()));
    auto& rabbit = Object("Rabbit");
    // The animator sits on an object below the rabbit, not on the rabbit itself, so the place and
    // the animation are read from two objects.
    auto* body = rabbit.transform().children().front()->gameObject().GetComponent<engine::Animator>();
    ASSERT_NE(body, nullptr);

    t.runtime().SetAway(true);
    const int xp = Data().XP;
    const engine::Vec2 place = rabbit.transform().position();
    const std::string state = body->currentState();
    const int frame = body->currentFrame();
    t.app.RunSeconds(10);
    EXPECT_EQ(Data().XP, xp);
    EXPECT_FALSE(MusicPlays(t.app.platform()));
    EXPECT_EQ(rabbit.transform().position().x, place.x) << "the pet stands still";
    EXPECT_EQ(rabbit.transform().position().y, place.y);
    EXPECT_EQ(body->currentState(), state);
    EXPECT_EQ(body->currentFrame(), frame);

    t.runtime().SetAway(false);
    t.app.RunSeconds(2);
    EXPECT_GT(Data().XP, xp);
    EXPECT_TRUE(MusicPlays(t.app.platform()));
}

TEST_F(MainSceneTest, AStoredChoiceToPlayOnKeepsTheGameRunningWhenAway) {
    t.prefs.SetInt("PauseWhenAway", 0);
    Open(Record(0, 1, 10));
    Play().IsAuto = true;
    t.runtime().SetAway(true);
    const int xp = Data().XP;
    t.app.RunSeconds(2);
    EXPECT_FALSE(t.runtime().IsPaused());
    EXPECT_GT(Data().XP, xp);
}

}  // namespace
