/*
 * Starts the game at the splash or the title and checks when the title appears, which buttons it
 * shows and where its start button leads. Stored keys and the live player data are set before the
 * moment the game reads them: the ending's key before the title picks its look, FirstStatus before
 * the press. WaitForTitle separates the two, as it returns once the managers have loaded and the
 * fade-in is over.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/flow/FadeManager.h"
#include "game/flow/LogoManager.h"
#include "game/progress/SingletonObject.h"
#include "tests/game/flow_fixture.h"

namespace {

using flow_fixture::Flow;

TEST(Splash, LoadsTheTitleAboutFiveAndAHalfSecondsAfterItStarts) {
    Flow f("");
    f.app().RunFrames(1);
    ASSERT_EQ(f.scene(), "Splash");
    // With the first frame this is just over 5.4 s, and the next wait brings it to about 5.6 s.
    f.app().RunSeconds(5.4f);
    EXPECT_EQ(f.scene(), "Splash");
    f.app().RunSeconds(0.2f);
    EXPECT_EQ(f.scene(), "Logo");
}

TEST(Title, FirstRunShowsOneButtonAndStartGoesToNamingWithItsMusic) {
    Flow f("Logo");
    f.WaitForTitle();
    EXPECT_FALSE(f.Active("Rabbit_Btn"));
    // A lone start button sits in the middle at x = 0. Once the rabbit button joins it after the
    // ending, it moves left to -230.
    EXPECT_EQ(f.Object("Player_Btn").transform().localPosition, (engine::Vec2{0, -71}));
    ASSERT_TRUE(f.Press("Player_Btn"));
    EXPECT_EQ(f.TimesPlayed("se_start"), 1);
    EXPECT_EQ(f.Object("Img").GetComponent<engine::Image>()->sprite->name, "title_logo_start");
    // 0.25 s after the press, then the 0.5 s fade.
    f.app().RunSeconds(0.7f);
    // 0.25 + 0.5 = 0.75 s is the expected change, so the title must still be up at 0.7 s and gone
    // at 0.8 s.
    EXPECT_EQ(f.scene(), "Logo");
    f.app().RunSeconds(0.1f);
    EXPECT_EQ(f.scene(), "Name");
    EXPECT_EQ(f.TimesPlayed("bgm_02"), 1);
}

TEST(Title, WaitsForTheManagersBeforeItFadesIn) {
    Flow f("Logo");
    // Two frames are too few for the managers to load, so the mask must still be fully black and
    // its fader off.
    f.app().RunFrames(2);
    auto& root = f.Get<game::SingletonObject>();
    EXPECT_FALSE(root.IsLoadOver());
    EXPECT_FALSE(f.Object("Fade_Manager").GetComponent<game::FadeManager>()->enabled());
    EXPECT_EQ(f.Object("Mask").GetComponent<engine::Image>()->color, engine::Color::Black());
    // 40 frames, about 0.67 s, cover the rest of the loading and the 0.5 s fade.
    f.app().RunFrames(40);
    EXPECT_TRUE(root.IsLoadOver());
    EXPECT_FALSE(f.Active("Mask")) << "the fade-in has ended";
}

TEST(Title, RoutesTheStartByFirstStatus) {
    struct Case {
        int firstStatus;
        const char* next;
        float fadeSeconds;  // from the press to the next scene
    };
    // First status 1 loads the prologue directly, in the frame of the press.
    for (Case c : {Case{1, "Story", 0}, Case{2, "Main", 0.75f}}) {
        Flow f("Logo");
        f.WaitForTitle();
        // The status is changed after the title has come up, so the route must be read at the
        // press and not when the scene loads.
        f.Get<game::LocalDataManager>().Player_Data.FirstStatus = c.firstStatus;
        ASSERT_TRUE(f.Press("Player_Btn"));
        // With no fade this block is skipped, and the scene is checked without running a single
        // frame after the press.
        if (c.fadeSeconds > 0) {
            f.app().RunSeconds(c.fadeSeconds - 0.05f);
            EXPECT_EQ(f.scene(), "Logo") << c.firstStatus;
            f.app().RunSeconds(0.1f);
        }
        EXPECT_EQ(f.scene(), c.next) << c.firstStatus;
        EXPECT_EQ(f.TimesPlayed("se_start"), 1);
        EXPECT_EQ(f.TimesPlayed("bgm_02"), 0);
    }
}

TEST(Title, PlayAgainLookAfterTheEnding) {
    Flow f("Logo");
    // Flow's constructor stores only the player record, so this key is set afterwards, before any
    // frame has run.
    f.prefs().SetInt("IsAllEnd", 1);
    f.WaitForTitle();
    EXPECT_TRUE(f.Active("Rabbit_Btn"));
    auto& start = f.Object("Player_Btn");
    EXPECT_EQ(start.transform().localPosition, (engine::Vec2{-230, -71}));
    EXPECT_EQ(start.GetComponent<engine::Image>()->sprite->name, "btn_again");
}

TEST(Title, AfterTheEndingTheRabbitListsEveryEpisodeToPlayAgainAndAReplayComesBack) {
    Flow f("Logo");
    f.prefs().SetInt("IsAllEnd", 1);
    f.WaitForTitle();
    EXPECT_FALSE(f.Active("ReplayList"));
    ASSERT_TRUE(f.Press("Rabbit_Btn"));
    ASSERT_TRUE(f.Active("ReplayList"));
    // Episodes count from 0 to 23, and the label carries the same number as the button: Replay_1
    // reads as episode 1.
    for (int episode = 0; episode < 24; ++episode)
        EXPECT_TRUE(f.runtime().Find("Replay_" + std::to_string(episode))) << episode;
    EXPECT_EQ(f.Object("Replay_1_Label").GetComponent<engine::Text>()->text, "第 1 話　2016年4月3日");
    // The record is taken before the replay and compared after it, since replaying must not move
    // the stored progress.
    const std::string record = f.prefs().GetString("PlayerData");
    ASSERT_TRUE(f.Press("Replay_1"));
    ASSERT_TRUE(f.app().RunUntilScene("Story", 10));
    f.app().RunFrames(2);  // the player starts
    ASSERT_TRUE(f.Press("Replay_Exit"));
    ASSERT_TRUE(f.app().RunUntilScene("Logo", 10));
    EXPECT_EQ(f.prefs().GetString("PlayerData"), record);
}

TEST(Title, IsDeletedErasesTheStoreBeforeTheLookIsChosen) {
    Flow f("Logo");
    f.prefs().SetInt("IsAllEnd", 1);
    f.prefs().SetInt("Picture_3_Status", 1);
    // One frame is enough for the manager to exist but too short for loading to end, so the flag
    // is set before the title acts on it.
    f.app().RunFrames(1);
    f.Get<game::LogoManager>().IsDeleted = true;
    f.WaitForTitle();
    EXPECT_FALSE(f.Active("Rabbit_Btn"));
    // A missing key reads as 0, so the erasure covers the album as well as the ending's key.
    EXPECT_EQ(f.prefs().GetInt("Picture_3_Status"), 0);
}

}  // namespace
