#include <gtest/gtest.h>

#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/ui/Text.h"
#include "tests/game/flow_fixture.h"

namespace {

using flow_fixture::Flow;

// The main scene's continue button sits here; anywhere else on the screen a press there is a
// tap, in the main scene and in the story alike.
constexpr engine::Vec2 kTapPoint{360, 390};
constexpr const char* kPlayer = "\"小明\" \\ 🐰";
constexpr const char* kPet = " 湯 圓 ";

struct Game : Flow {
    Game() : Flow("") {}

    void Name(const char* player, const char* pet) {
        ASSERT_TRUE(app().RunUntilScene("Name", 600));
        app().RunFrames(40);
        for (auto [input, typed] : {std::pair{"PlayerName_Input", player}, std::pair{"PetName_Input", pet}}) {
            ASSERT_TRUE(Press(input));
            app().Type(typed);
            app().Frame();
        }
        ASSERT_TRUE(Press("Confirm_Btn"));
    }
    void Start() {
        ASSERT_TRUE(app().RunUntilScene("Logo", 600));
        app().RunFrames(60);
        ASSERT_TRUE(Press("Player_Btn"));
    }
    // Taps through the story and the main scene until the ending; records the speaker names shown.
    void PlayToTheEnding(std::set<std::string>& speakers) {
        for (int taps = 0; scene() != "End" && taps < 40000; ++taps) {
            app().Tap(kTapPoint);
            if (scene() == "Story")
                if (auto* name = runtime().Find("Name")) speakers.insert(name->GetComponent<engine::Text>()->text);
        }
    }
    nlohmann::json Stored() { return nlohmann::json::parse(prefs().GetString("PlayerData")); }
};

TEST(WholeGame, FromTheSplashThroughEveryEpisodeToTheEndingAndANewGame) {
    Game g;
    g.Start();
    g.Name(kPlayer, kPet);
    ASSERT_TRUE(g.app().RunUntilScene("Story", 120));
    std::set<std::string> speakers;
    for (int taps = 0; g.scene() != "Main" && taps < 400; ++taps) g.app().Tap(kTapPoint);
    ASSERT_EQ(g.scene(), "Main") << "the prologue has ended";
    g.app().RunFrames(40);
    ASSERT_TRUE(g.Press("DiaryBtn"));
    EXPECT_EQ(g.Object("Title_txt").GetComponent<engine::Text>()->text, kPlayer) << "the diary names the player";
    ASSERT_TRUE(g.Press("DiaryPage_Close"));
    g.PlayToTheEnding(speakers);
    ASSERT_EQ(g.scene(), "End");
    EXPECT_TRUE(speakers.contains(std::string("【") + kPlayer + "】")) << "the player's name as typed";
    EXPECT_EQ(g.Stored()["StoryIndex"], 23);
    for (int i = 0; i < 28; ++i) EXPECT_EQ(g.prefs().GetInt("Diary_Status_" + std::to_string(i)), 1) << i;
    // The episodes alone fill the album's eight pages of six, before the ending unlocks anything.
    for (int i = 0; i < 48; ++i) EXPECT_EQ(g.prefs().GetInt("Picture_" + std::to_string(i) + "_Status"), 1) << i;

    ASSERT_TRUE(g.app().RunUntilScene("Logo", 90 * 60)) << "the timeline's end leaves the ending";
    EXPECT_TRUE(g.Stored()["PlayerName"].is_null());
    EXPECT_EQ(g.prefs().GetInt("IsAllEnd"), 1);
    g.app().RunFrames(60);
    EXPECT_TRUE(g.Active("Rabbit_Btn"));

    ASSERT_TRUE(g.Press("Player_Btn"));
    g.Name("Ann", "Bun");
    ASSERT_TRUE(g.app().RunUntilScene("Story", 120)) << "a new game starts with the prologue";
    EXPECT_EQ(g.Stored()["PlayerName"], "Ann");
    EXPECT_EQ(g.Stored()["IsAllEnd"], 1);
}

TEST(WholeGame, StartingAgainResumesByFirstStatus) {
    struct Case {
        int firstStatus;
        const char* resumed;
    };
    for (Case c : {Case{1, "Story"}, Case{2, "Main"}}) {
        testing_support::TestApp t;
        {
            Game first;
            first.Start();
            first.Name("Ann", "Bun");
            ASSERT_TRUE(first.app().RunUntilScene("Story", 120));
            for (int taps = 0; c.firstStatus == 2 && first.scene() != "Main" && taps < 400; ++taps)
                first.app().Tap(kTapPoint);
            ASSERT_EQ(first.Stored()["FirstStatus"], c.firstStatus);
            // The game is left here; the next run starts on the same store.
            t.prefs.SetString("PlayerData", first.prefs().GetString("PlayerData"));
        }
        game::StartGame(t.runtime(), "");
        ASSERT_TRUE(t.app.RunUntilScene("Logo", 600));
        t.app.RunFrames(60);
        ASSERT_TRUE(t.app.PressButton(*t.runtime().Find("Player_Btn")));
        EXPECT_TRUE(t.app.RunUntilScene(c.resumed, 120)) << c.firstStatus;
    }
}

}  // namespace

namespace {

TEST(WholeGame, LeavingDuringTheEndingComesBackToItThroughTheMainScenesContinue) {
    testing_support::TestApp t;
    // The record as the ending finds it: the last chapter's one threshold reached.
    t.prefs.SetString("PlayerData",
                      R"({"PlayerName":"Ann","PetName":"Bun","Level":0,"FirstStatus":2,"Chapter":4,"StoryIndex":23,)"
                      R"("XP":1000,"Item":0,"IsAllEnd":0,"IsRemoveAds":0,"IsUnLockAuto":0})");
    game::StartGame(t.runtime(), "");
    ASSERT_TRUE(t.app.RunUntilScene("Logo", 600));
    t.app.RunFrames(60);
    ASSERT_TRUE(t.app.PressButton(*t.runtime().Find("Player_Btn")));
    ASSERT_TRUE(t.app.RunUntilScene("Main", 120));
    t.app.RunFrames(60);
    auto* next = t.runtime().Find("ContinueBtn");
    ASSERT_NE(next, nullptr);
    ASSERT_TRUE(t.app.PressButton(*next));
    EXPECT_TRUE(t.app.RunUntilScene("End", 120));
}

}  // namespace
