// The tap loop in the "Main" scene: counted taps, the bar, gain numbers, story thresholds, the
// clamp at a chapter's last threshold with the continue button, the automatic mode and test keys.
#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/ui/Slider.h"
#include "game/play/TapOptions.h"
#include "game/diagnostics/Log_Quorl.h"
#include "game/play/Num.h"
#include "game/play/NumPool.h"
#include "game/scenes/StoryScene.h"
#include "game/story/StoryManager.h"
#include "tests/game/main_scene_fixture.h"

namespace main_scene {
namespace {

// Plays the loop from tap to story: presses go through the app's pointers or straight to
// GamePlay's Click, and the tests then read the XP in the record, its stored text, the bar and the
// last scene loaded. The level sets the XP a tap gives, so each record is chosen to stand a known
// number of taps from a threshold. Objects of the "Main" scene must be looked up again after a
// reload, while StoryManager is still used after "Story" has loaded. The later tests cover which
// pointers count as taps, the hold option, the console and a whole chapter.
TEST_F(MainSceneTest, TapsAddXpShowItAndPlayTheEpisodeAtTheThreshold) {
    Open(Record(0, 0, 0));
    EXPECT_EQ(TextOf("txt"), "0/1800");
    EXPECT_EQ(TextOf("Chapter_txt"), "第一章");
    EXPECT_EQ(TextOf("Next_txt"), "再 300 點開啟下一段故事");

    TapPlayArea(299);
    EXPECT_EQ(TextOf("txt"), "299/1800");
    EXPECT_EQ(TextOf("Next_txt"), "再 1 點開啟下一段故事");
    EXPECT_NEAR(Object("Bar").GetComponent<engine::Slider>()->value(), 299.0f / 1800, 1e-6);
    EXPECT_NE(Stored().find(R"("XP":299)"), std::string::npos);
    EXPECT_TRUE(Play().IsClick);

    // The 300th tap reaches the first threshold; the episode loaded is number 1 although the
    // record's story index is still 0.
    TapPlayArea();
    EXPECT_EQ(t.app.sceneLoads().back(), "Story");
    EXPECT_EQ(t.runtime().FindObjectOfType<game::StoryManager>()->Current_Story->StoryIndex, 1);
    EXPECT_NE(Stored().find(R"("XP":300)"), std::string::npos);
}

// How many times every first picture of the coming story scene has been asked for ahead.
int TimesStoryAskedFor(testing_support::TestApp& t) {
    const auto& asked = t.app.platform().decodedAhead;
    // Only a starting value for the minimum: one picture never asked for brings the result to 0,
    // and an empty picture list would return 1000 and fail the tests.
    long times = 1000;
    for (const auto& picture : game::StoryScenePictures(t.runtime()))
        times = std::min(times, std::count(asked.begin(), asked.end(), picture.sprite->name));
    return static_cast<int>(times);
}

TEST_F(MainSceneTest, TheNextEpisodesPicturesAreAskedForOnceTwentyTapsBeforeItsThreshold) {
    Open(Record(0, 0, 278));  // 1 XP a tap; the threshold is 300
    const auto& story = *t.runtime().FindObjectOfType<game::StoryManager>();
    // Brings the XP to 279, one tap before the request is due.
    TapPlayArea();
    EXPECT_EQ(TimesStoryAskedFor(t), 0) << "21 taps to go";
    TapPlayArea();
    EXPECT_EQ(story.ComingEpisode().StoryIndex, 1);
    EXPECT_EQ(TimesStoryAskedFor(t), 1) << "20 taps to go: the episode's first background and the dialogue box";
    // At 290 XP the pictures must not have been asked for a second time.
    TapPlayArea(10);
    EXPECT_EQ(TimesStoryAskedFor(t), 1);
    TapPlayArea(10);
    EXPECT_EQ(t.app.sceneLoads().back(), "Story");
    EXPECT_EQ(story.ComingEpisode().StoryIndex, 1);
}

TEST_F(MainSceneTest, TheNextEpisodesPicturesAreAskedForWhenTheContinueButtonShows) {
    // Index 5 at 1800 XP is the chapter's last threshold already reached, so the request must come
    // from the scene's start, without a tap.
    Open(Record(0, 5, 1800));
    ASSERT_TRUE(Shown("ContinueBtn"));
    EXPECT_EQ(t.runtime().FindObjectOfType<game::StoryManager>()->ComingEpisode().StoryIndex, 6);
    EXPECT_EQ(TimesStoryAskedFor(t), 1);
}

TEST_F(MainSceneTest, ATapCrossingTwoThresholdsPlaysOnlyTheFirstAndKeepsTheExcess) {
    // Turbo level 5 gives 8 XP a tap: 296 -> 304 crosses 300 only; 596 is below the next.
    Open(Record(0, 0, 296, 5));
    TapPlayArea();
    EXPECT_EQ(t.app.sceneLoads().back(), "Story");
    // The 4 XP beyond 300 are kept, because only the chapter's last threshold clamps.
    EXPECT_NE(Stored().find(R"("XP":304)"), std::string::npos);
}

TEST_F(MainSceneTest, TheChapterTotalClampsXpResetsTurboAndOffersContinue) {
    Open(Record(0, 5, 1790, 4));  // 6 XP a tap; the last threshold is 1800
    EXPECT_TRUE(Shown("AD_BtnGroup"));
    EXPECT_FALSE(Shown("ContinueBtn"));
    // 1790 goes to 1796 and then 1802, so the second tap passes the total.
    TapPlayArea(2);
    EXPECT_EQ(TextOf("txt"), "1802/1800") << "the bar keeps the unclamped XP";
    EXPECT_EQ(Data().XP, 1800);
    EXPECT_EQ(Data().Level, 0);
    // Matches a run of neighbouring fields, so it depends on the order in which the record is
    // written.
    EXPECT_NE(Stored().find(R"("Level":0,"FirstStatus":2,"Chapter":0,"StoryIndex":5,"XP":1800)"), std::string::npos);
    EXPECT_FALSE(Shown("AD_BtnGroup"));
    EXPECT_TRUE(Shown("ContinueBtn"));
    EXPECT_EQ(TextOf("Next_txt"), "點「繼續」進入下一章");
    EXPECT_FLOAT_EQ(Object("Bar").GetComponent<engine::Slider>()->value(), 1);

    // The marker pops in over 0.2 s.
    auto& marker = Object("OverPoint");
    t.app.RunSeconds(0.1f);
    EXPECT_GT(marker.transform().localScale.x, 0.3f);
    EXPECT_LT(marker.transform().localScale.x, 1);
    // 0.3 s after the tap, past the end of the pop.
    t.app.RunSeconds(0.2f);
    EXPECT_EQ(marker.transform().localScale, (engine::Vec2{1, 1}));

    // Taps change nothing now; the continue button requests the next episode.
    TapPlayArea(3);
    EXPECT_EQ(Data().XP, 1800);
    EXPECT_EQ(t.app.sceneLoads().back(), "Main");
    t.app.PressButton(Object("ContinueBtn"));
    EXPECT_EQ(t.app.sceneLoads().back(), "Story");
    EXPECT_EQ(t.runtime().FindObjectOfType<game::StoryManager>()->Current_Story->StoryIndex, 6);
}

TEST_F(MainSceneTest, ASceneStartedAtTheChapterTotalShowsContinueAndClampsItsFirstTap) {
    Open(Record(0, 5, 1800));
    EXPECT_TRUE(Shown("ContinueBtn"));
    EXPECT_EQ(TextOf("Next_txt"), "點「繼續」進入下一章");
    EXPECT_FALSE(Shown("AD_BtnGroup"));
    EXPECT_TRUE(Shown("OverPoint"));
    // A scene started at the total still takes one tap: the bar shows 1801, the record goes back
    // to 1800, and IsClick turns false so that later taps are not counted.
    TapPlayArea();
    EXPECT_EQ(TextOf("txt"), "1801/1800");
    EXPECT_EQ(Data().XP, 1800);
    EXPECT_FALSE(Play().IsClick);
}

TEST_F(MainSceneTest, AutoModeTapsWhenItsTimerIsStrictlyPastHalfASecond) {
    Open(Record(0, 0, 0));
    // The timer starts again from zero after a tap. Frames of 0.3 s pass the half second at 0.6,
    // twice in four frames; two of 0.25 s only reach 0.5, which is not past it, and the third
    // makes 0.75; frames of 0.2 s tap at every third.
    const struct {
        float frame;
        int frames;
        int taps;
    } cases[] = {{0.3f, 4, 2}, {0.25f, 2, 0}, {0.25f, 3, 1}, {0.2f, 6, 2}};
    for (const auto& c : cases) {
        // Loaded anew so that time left on the timer by one case does not count toward the next.
        Reload();
        Play().IsAuto = true;
        const int before = Data().XP;
        t.app.RunFrames(c.frames, c.frame);
        EXPECT_EQ(Data().XP - before, c.taps) << c.frames << " frames of " << c.frame << " s";
    }
    // A press on the frame of an automatic tap gives two.
    Reload();
    Play().IsAuto = true;
    // Leaves the timer at exactly 0.5 without a tap, so the 0.01 s frame below takes it past while
    // the finger lands in the same frame.
    t.app.Frame(0.5f);
    const int before = Data().XP;
    t.app.PointerDown({360, 900});
    t.app.Frame(0.01f);
    EXPECT_EQ(Data().XP - before, 2);
}

TEST_F(MainSceneTest, TestKeysWorkOnlyInTestMode) {
    Open(Record(0, 0, 0));
    t.app.KeyDown(engine::Key::Space);
    t.app.KeyDown(engine::Key::Up);
    t.app.RunFrames(3);
    EXPECT_EQ(Data().XP, 0);
    EXPECT_EQ(Data().Level, 0);
    // Both keys are released, and a frame run, so that no key is still held when test mode begins.
    t.app.KeyUp(engine::Key::Space);
    t.app.KeyUp(engine::Key::Up);
    t.app.Frame();

    // Set before the reload, so the scene starts in test mode; LocalDataManager keeps the flag
    // across the load.
    t.runtime().FindObjectOfType<game::LocalDataManager>()->IsTest = true;
    Reload();
    t.app.KeyDown(engine::Key::Space);
    t.app.RunFrames(3);  // held: one tap a frame
    EXPECT_EQ(Data().XP, 3);
    t.app.KeyUp(engine::Key::Space);
    // Up raises the level by one for a press, which lights the first pip only.
    t.app.PressKey(engine::Key::Up);
    EXPECT_EQ(Data().Level, 1);
    EXPECT_TRUE(Shown("Turbo_Level_0"));
    EXPECT_FALSE(Shown("Turbo_Level_1"));
}

TEST_F(MainSceneTest, GainNumbersRiseFadeAndAreReused) {
    Open(Record(0, 0, 0, 2));
    auto& pool = *t.runtime().FindObjectOfType<game::NumPool>();
    const engine::Vec2 target = Object("Target").transform().position();
    Play().Click();  // an automatic tap: its number rises from the target
    t.app.Frame();
    ASSERT_EQ(pool.Num_Pool.size(), 1u);
    // Refers to the number itself and not to the pool's slot, so it stays good when the pool
    // grows.
    game::Num& first = *pool.Num_Pool[0];
    EXPECT_EQ(first.Txt->text, "+3");
    EXPECT_EQ(first.StartPos, (engine::Vec2{target.x, target.y + 1.5f}));
    EXPECT_EQ(first.EndPos, (engine::Vec2{target.x, target.y + 2.5f}));
    t.app.RunSeconds(0.2f);
    Play().Click();
    EXPECT_EQ(pool.Num_Pool.size(), 2u) << "a number still in flight is not reused";

    // The first number is now 1.3 s old and the second 1.1 s, so both have finished and either
    // could be reused.
    t.app.RunSeconds(1.1f);
    EXPECT_FALSE(first.enabled());
    EXPECT_EQ(first.Txt->color.a, 0);
    EXPECT_EQ(first.transform().position(), first.EndPos);
    Play().Click();
    EXPECT_EQ(pool.Num_Pool.size(), 2u);
    EXPECT_TRUE(pool.Num_Pool[1]->enabled()) << "the last idle number is reused";
    EXPECT_FALSE(pool.Num_Pool[0]->enabled());

    // Past the most numbers in flight, the one furthest along starts again.
    while (pool.Num_Pool.size() < game::NumPool::kMostInFlight) {
        // The first click here takes the idle number 0, and the pool grows only once all are in
        // flight. The frame between clicks gives each number a different age, so there is one
        // oldest.
        Play().Click();
        t.app.Frame();
    }
    game::Num* oldest = *std::max_element(pool.Num_Pool.begin(), pool.Num_Pool.end(),
                                          [](auto* a, auto* b) { return a->elapsed() < b->elapsed(); });
    // Shows that the oldest is still flying, so what follows is a restart and not the reuse of an
    // idle number.
    ASSERT_TRUE(oldest->enabled());
    Play().Click();
    EXPECT_EQ(pool.Num_Pool.size(), game::NumPool::kMostInFlight);
    EXPECT_EQ(oldest->elapsed(), 0);
}

}  // namespace
}  // namespace main_scene

namespace main_scene {
namespace {

TEST_F(MainSceneTest, AFingersNumberPopsAboveItAndFastTapsFanOut) {
    Open(Record(0, 0, 0));
    auto& pool = *t.runtime().FindObjectOfType<game::NumPool>();
    // Start positions are in world units, so the finger's canvas point is converted before they
    // are compared.
    const engine::Vec2 finger = engine::View::Of(t.runtime()).CanvasToWorld({200, 1000});
    std::vector<engine::Vec2> starts;
    for (int tap = 0; tap < 6; ++tap) {
        t.app.Tap({200, 1000});
        // The last entry is the newest number only while each tap adds one, which holds because
        // six quick taps leave none idle.
        starts.push_back(pool.Num_Pool.back()->StartPos);
    }
    for (engine::Vec2 start : starts) {
        EXPECT_NEAR(start.x, finger.x, game::GamePlay::kPopSpreadX + 1e-4);
        EXPECT_NEAR(start.y, finger.y + game::NumPool::kStartHeight, game::GamePlay::kPopSpreadY + 1e-4);
    }
    // Sorted by x so that the first and last give the widest spread, whichever tap made them.
    std::sort(starts.begin(), starts.end(), [](auto a, auto b) { return a.x < b.x; });
    EXPECT_GT(starts.back().x - starts.front().x, 0.2f) << "six quick taps do not stack on one spot";

    // With the numbers switched off no number pops, and the tap still counts.
    Play().Tap_Options->Set(game::TapOption::TapPop, false);
    const size_t inFlight = std::count_if(pool.Num_Pool.begin(), pool.Num_Pool.end(), [](auto* n) { return n->enabled(); });
    t.app.Tap({200, 1000});
    EXPECT_EQ(std::count_if(pool.Num_Pool.begin(), pool.Num_Pool.end(), [](auto* n) { return n->enabled(); }), inFlight);
    // Six taps with numbers and one without.
    EXPECT_EQ(Data().XP, 7);
}

// Which presses are taps: every new finger on the room, up to five at once, and none that lands
// on a button (the press is the button's).
TEST_F(MainSceneTest, EveryFingerOnTheRoomIsATapAndAButtonPressIsNot) {
    Open(Record(0, 0, 0));
    // Six fingers land between x 120 and x 570 before a single frame, and the sixth gives no XP.
    for (int finger = 0; finger < 6; ++finger) t.app.PointerDown({120.0f + 90.0f * static_cast<float>(finger), 1000}, finger);
    t.app.Frame();
    EXPECT_EQ(Data().XP, 5) << "up to five fingers at once";
    for (int finger = 0; finger < 6; ++finger) t.app.PointerUp({120.0f + 90.0f * static_cast<float>(finger), 1000}, finger);
    t.app.Frame();
    // The limit concerns how many fingers are down, not their ids: 9 counts once the others have
    // lifted.
    t.app.PointerDown({360, 900}, 9);
    t.app.Frame();
    EXPECT_EQ(Data().XP, 6) << "a finger landing after the others lifted";
    t.app.PointerUp({360, 900}, 9);
    t.app.Frame();

    // Two fingers in one frame, the first on a button: only the one on the room taps.
    const engine::Vec2 shareButton = Object("ShareBtn").GetComponent<engine::Renderer>()->CanvasRect(
        engine::View::Of(t.runtime())).Center();
    t.app.PointerDown(shareButton, 3);
    t.app.PointerDown({360, 900}, 4);
    t.app.Frame();
    EXPECT_EQ(Data().XP, 7);
    t.app.PointerUp({360, 900}, 4);
    // A release away from the button does not click it, so the share action stays out of this
    // test.
    t.app.PointerUp({0, 0}, 3);  // slid off the button: no share
    t.app.Frame();

    Press("AlbumBtn");
    EXPECT_EQ(Data().XP, 7) << "a button's press";
    t.app.Tap({360, 640});  // on the open page
    EXPECT_EQ(Data().XP, 7);
}

TEST_F(MainSceneTest, AHeldPressTapsFiveTimesASecondOnlyWithHoldToTap) {
    Open(Record(0, 0, 0));
    for (bool hold : {false, true}) {
        // Off first and on last, which is why the stored option is 1 after the loop.
        Play().Tap_Options->Set(game::TapOption::HoldToTap, hold);
        const int before = Data().XP;
        t.app.PointerDown({360, 900});
        t.app.Frame();
        EXPECT_EQ(Data().XP - before, 1) << "the press itself";
        t.app.RunSeconds(2);
        // Two seconds at five taps a second make 10, and the press itself makes 11.
        EXPECT_EQ(Data().XP - before, hold ? 11 : 1) << "HoldToTap " << hold;
        t.app.PointerUp({360, 900});
        t.app.RunSeconds(1);
        EXPECT_EQ(Data().XP - before, hold ? 11 : 1) << "nothing after the release";
    }
    EXPECT_EQ(t.prefs.GetInt("HoldToTap"), 1);

    // Another finger tapping beside the held one does not end the hold.
    const int before = Data().XP;
    t.app.PointerDown({360, 900}, 1);
    t.app.Frame();
    t.app.Tap({200, 900});  // the mouse: pointer 0
    t.app.RunSeconds(1);
    // The two presses, and five taps from one more second of holding.
    EXPECT_EQ(Data().XP - before, 2 + 5);
    t.app.PointerUp({360, 900}, 1);
}

// Ten taps a second, each press and release between two frames of their own.
TEST_F(MainSceneTest, TenTapsASecondForTenSecondsAllCountAndOpenNoConsole) {
    Open(Record(0, 0, 0));
    for (int tap = 0; tap < 100; ++tap) {
        t.app.PointerDown({360, 900});
        // Down and up both come before the next frame, so a press already over when the frame runs
        // must still count.
        t.app.PointerUp({360, 900});
        // Six frames are 0.1 s, which makes the hundred taps last ten seconds.
        t.app.RunFrames(6);
        ASSERT_TRUE(t.runtime().gui().items().empty()) << "tap " << tap;
    }
    EXPECT_EQ(Data().XP, 100);
    EXPECT_EQ(t.runtime().FindObjectOfType<game::Log_Quorl>(), nullptr) << "the console is off in the shipped pack";
}

TEST_F(MainSceneTest, TheConsoleOpensWithItsGestureOnlyWhenEnabled) {
    t.prefs.SetString("PlayerData", Record(0, 0, 0));
    // Open has no parameter for the console, so its steps are repeated here with StartGame's third
    // argument set to true.
    ASSERT_TRUE(game::StartGame(t.runtime(), "Main", true));
    ASSERT_TRUE(t.app.RunUntilScene("Main", 30));
    t.app.RunSeconds(kFadeIn);
    auto* console = t.runtime().FindObjectOfType<game::Log_Quorl>();
    ASSERT_NE(console, nullptr);
    t.app.Tap({360, 900});
    t.app.Tap({360, 900});
    EXPECT_TRUE(console->isShowingLogConsole);
}

TEST_F(MainSceneTest, TheFirstChapterCanBeTappedThroughEpisodeByEpisode) {
    Open(Record(0, 0, 0));
    for (int episode = 1; episode <= 6; ++episode) {
        // One XP a tap at level 0, so 300 taps cover one threshold and six rounds reach 1800.
        TapPlayArea(300);
        if (episode == 6) {  // the chapter's last threshold: the continue button leads on
            ASSERT_TRUE(Shown("ContinueBtn"));
            EXPECT_EQ(TextOf("txt"), "1800/1800");
            Press("ContinueBtn");
        }
        ASSERT_TRUE(t.app.RunUntilScene("Story", 5)) << "episode " << episode;
        PlayEpisode();
        ASSERT_EQ(t.runtime().activeSceneName(), "Main") << "episode " << episode;
        // The scene that comes back fades in again, and taps sent before that ends would be lost
        // to the next round's count.
        t.app.RunSeconds(kFadeIn);
        EXPECT_EQ(Data().StoryIndex, episode);
    }
    EXPECT_EQ(Data().Chapter, 1);
    EXPECT_EQ(TextOf("Chapter_txt"), "第二章");
    // The new chapter starts from zero XP with its own total.
    EXPECT_EQ(TextOf("txt"), "0/3000");
    EXPECT_TRUE(Shown("AD_BtnGroup"));
}

}  // namespace
}  // namespace main_scene
