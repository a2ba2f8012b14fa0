// The boosts end to end in the "Main" scene: the question, the local ad network's video (which
// takes all input while it shows), the reward, the buttons and pips; no video and an early close.
#include "engine/ui/Button.h"
#include "tests/game/main_scene_fixture.h"

namespace main_scene {
namespace {

constexpr float kVideoReady = 2;    // the network loads a video 1.5 s after start
constexpr float kVideoLength = 5.2f;
constexpr float kDialogPop = 0.5f;  // the dialog's buttons settle once its pop has ended

bool Interactable(engine::GameObject& button) { return button.GetComponent<engine::Button>()->interactable; }

TEST_F(MainSceneTest, AnAutoRewardTurnsOnAutoTappingAndDisablesTheAutoButton) {
    Open(Record(0, 0, 0));
    t.app.RunSeconds(kVideoReady);
    const size_t sounds = t.app.platform().sounds.size();
    Press("Auto_btn");
    EXPECT_EQ(TextOf("Info_Txt"), "觀看一段影片，開啟自動模式：每 0.5 秒自動點一下，直到這一章結束。");
    EXPECT_TRUE(Shown("Btn_Action"));
    EXPECT_TRUE(Shown("Btn_Close"));
    EXPECT_EQ(SoundsFrom(sounds).back(), "se_button");

    t.app.RunSeconds(kDialogPop);
    Press("Btn_Action");
    ASSERT_TRUE(Shown("AdOverlay"));
    // The video owns the screen: presses and keys do not reach the game beneath, which stands still.
    const int xp = Data().XP;
    TapPlayArea(3);
    t.app.PressKey(engine::Key::Space);
    EXPECT_EQ(Data().XP, xp);
    EXPECT_TRUE(t.runtime().IsPausedFor(engine::PauseReason::Ad));
    const double gameTime = t.runtime().time().time();

    t.app.RunSeconds(kVideoLength);
    EXPECT_EQ(t.runtime().time().time(), gameTime);
    EXPECT_TRUE(Play().IsAuto);
    EXPECT_EQ(Data().XP, xp) << "no automatic taps while the ad shows";
    EXPECT_FALSE(Interactable(Object("Auto_btn")));
    EXPECT_EQ(TextOf("Auto_btn_Label"), "自動中");
    EXPECT_TRUE(Interactable(Object("Turbo_btn")));
    EXPECT_FALSE(Shown("Dialog"));
    Press("AdClose");
    EXPECT_FALSE(Shown("AdOverlay"));
    EXPECT_FALSE(t.runtime().IsPaused());

    const int afterClose = Data().XP;
    t.app.RunSeconds(2.1f);
    // One automatic tap every 31 frames of 1/60 s (strictly past half a second), from any phase.
    EXPECT_GE(Data().XP - afterClose, 4);
    EXPECT_LE(Data().XP - afterClose, 5);

    // Auto mode lasts the chapter: through its episodes and a restart of the scene, not past its end.
    Reload();
    EXPECT_TRUE(Play().IsAuto);
    EXPECT_EQ(TextOf("Auto_btn_Label"), "自動中");
    Data().XP = 1799;
    Data().StoryIndex = 5;
    Play().Click();
    EXPECT_TRUE(Shown("ContinueBtn"));
    Reload();
    EXPECT_FALSE(Play().IsAuto);
}

TEST_F(MainSceneTest, ATurboRewardAtLevelFourReachesTheTopLevel) {
    Open(Record(0, 0, 0, 4));
    EXPECT_TRUE(Shown("Turbo_Level_3"));
    EXPECT_FALSE(Shown("Turbo_Level_4"));
    t.app.RunSeconds(kVideoReady);
    Press("Turbo_btn");
    EXPECT_EQ(TextOf("Info_Txt"), "觀看一段影片，加速等級由 4 升到 5：每次點擊由 +6 變成 +8。這一章的經驗值集滿時，加速等級歸零。");
    t.app.RunSeconds(kDialogPop);
    Press("Btn_Action");
    t.app.RunSeconds(kVideoLength);
    Press("AdClose");

    EXPECT_EQ(Data().Level, 5);
    EXPECT_NE(Stored().find(R"("Level":5)"), std::string::npos);
    for (int pip = 0; pip < 5; ++pip) EXPECT_TRUE(Shown("Turbo_Level_" + std::to_string(pip))) << pip;
    EXPECT_FALSE(Interactable(Object("Turbo_btn")));
    EXPECT_TRUE(Interactable(Object("Auto_btn")));

    // The next main scene starts with the top level's button unpressable.
    Reload();
    EXPECT_FALSE(Interactable(Object("Turbo_btn")));
    EXPECT_TRUE(Interactable(Object("Auto_btn")));
}

TEST_F(MainSceneTest, AVideoClosedEarlyGrantsNothingAndLeavesTheQuestionOpen) {
    Open(Record(0, 0, 0, 1));
    t.app.RunSeconds(kVideoReady);
    Press("Turbo_btn");
    t.app.RunSeconds(kDialogPop);
    Press("Btn_Action");
    t.app.RunSeconds(1);
    Press("AdClose");
    EXPECT_EQ(Data().Level, 1);
    EXPECT_TRUE(Shown("Dialog"));
    t.app.RunSeconds(kDialogPop);
    Press("Btn_Close");
    EXPECT_FALSE(Shown("Dialog"));
    EXPECT_EQ(Data().Level, 1);
}

TEST_F(MainSceneTest, WithoutAVideoTheNoticeSaysSoAndItsButtonClosesIt) {
    Open(Record(0, 0, 0));
    const size_t sounds = t.app.platform().sounds.size();
    Press("Auto_btn");  // before the network has loaded a video
    EXPECT_EQ(TextOf("Info_Txt"), "目前無法調用廣告，請稍後再試。");
    EXPECT_TRUE(Shown("Btn_Single"));
    EXPECT_FALSE(Shown("Btn_Action"));
    for (const auto& sound : SoundsFrom(sounds)) EXPECT_NE(sound, "se_button");
    t.app.RunSeconds(kDialogPop);
    Press("Btn_Single");
    EXPECT_FALSE(Shown("Dialog"));
    EXPECT_FALSE(Shown("AdOverlay"));
}

// With auto mode on near a threshold, a turbo video watched to the end: the game stands still
// under the ad, so no episode starts, and the level is the record's.
TEST_F(MainSceneTest, ATurboVideoWatchedThroughWithAutoOnKeepsItsLevel) {
    Open(Record(0, 0, 285));
    Play().IsAuto = true;
    t.app.RunSeconds(kVideoReady);
    Press("Turbo_btn");
    t.app.RunSeconds(kDialogPop);
    Press("Btn_Action");
    t.app.RunSeconds(kVideoLength + 3);
    Press("AdClose");
    EXPECT_EQ(t.runtime().activeSceneName(), "Main");
    EXPECT_EQ(Data().Level, 1);
    EXPECT_NE(Stored().find(R"("Level":1)"), std::string::npos);
}

// A reward that arrives once the main scene has gone reaches the record all the same; only the
// display it would have updated is gone.
TEST_F(MainSceneTest, ARewardArrivingAfterTheSceneHasGoneStillReachesTheRecord) {
    Open(Record(0, 0, 0));
    t.app.RunSeconds(kVideoReady);
    Press("Turbo_btn");
    t.app.RunSeconds(kDialogPop);
    Press("Btn_Action");
    ASSERT_TRUE(Shown("AdOverlay"));
    t.runtime().LoadScene("Story");
    t.app.RunSeconds(kVideoLength);  // the reward is reported in "Story"
    EXPECT_EQ(t.runtime().activeSceneName(), "Story");
    Press("AdClose");
    EXPECT_NE(Stored().find(R"("Level":1)"), std::string::npos);
}

}  // namespace
}  // namespace main_scene
