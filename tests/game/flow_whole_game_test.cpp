/*
 * Plays the entire game with an automatic player, from the splash to the ending and into a new
 * game, and restarts it from saved records. Game couples the driver to a running Flow and gathers
 * the speaker names seen on the way. PlayUntil moves the game on to a wanted scene, after which a
 * test presses buttons itself or reads the store. Whatever a test opens by hand it closes again
 * before handing control back to the driver.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/ui/Text.h"
#include "tests/game/flow_fixture.h"
#include "tests/game/playthrough_driver.h"

namespace {

using flow_fixture::Flow;

// Both names carry characters that are easily damaged: quotes and a backslash for JSON, a
// four-byte emoji, and outer spaces that trimming would remove.
constexpr const char* kPlayer = "\"小明\" \\ 🐰";
constexpr const char* kPet = " 湯 圓 ";
// An upper limit turns a game that gets stuck into a failed test instead of an endless loop.
constexpr int kMostSteps = 200000;

// The game played by the shared whole-game player, with the names it types and the speaker
// plates the story shows.
struct Game : Flow {
    Game() : Flow("") {}

    // The base class is built before the members, so app() is ready when the driver takes it.
    playthrough::Driver<platform::headless::HeadlessApp> player{app()};
    std::set<std::string> speakers;

    // Plays until that scene is active; false when it has not come within that many steps.
    bool PlayUntil(const std::string& target, int most = kMostSteps) {
        // The scene is compared before each step, so a call made while the target is already
        // active returns true without playing.
        for (int step = 0; step < most && scene() != target; ++step) {
            player.Step();
            // The plate is read after every step and may be absent. The set keeps one copy of each
            // name.
            if (scene() == "Story")
                if (auto* name = runtime().Find("Name")) speakers.insert(name->GetComponent<engine::Text>()->text);
        }
        // The scene is compared once more because the last permitted step may be the one that
        // reached it.
        return scene() == target;
    }
    // The driver types these on the naming screen, so they must be set before it gets there.
    void Names(const char* playerName, const char* petName) {
        player.playerName = playerName;
        player.petName = petName;
    }
    nlohmann::json Stored() { return nlohmann::json::parse(prefs().GetString("PlayerData")); }
};

TEST(WholeGame, FromTheSplashThroughEveryEpisodeToTheEndingAndANewGame) {
    Game g;
    g.Names(kPlayer, kPet);
    ASSERT_TRUE(g.PlayUntil("Main")) << "the prologue has ended";
    g.app().RunFrames(40);
    ASSERT_TRUE(g.Press("DiaryBtn"));
    EXPECT_EQ(g.Object("Title_txt").GetComponent<engine::Text>()->text, kPlayer) << "the diary names the player";
    ASSERT_TRUE(g.Press("DiaryPage_Close"));
    ASSERT_TRUE(g.PlayUntil("End"));
    EXPECT_TRUE(g.speakers.contains(std::string("【") + kPlayer + "】")) << "the player's name as typed";
    // 23 is the last index of the 24 episodes, which count from 0.
    EXPECT_EQ(g.Stored()["StoryIndex"], 23);
    for (int i = 0; i < 28; ++i) EXPECT_EQ(g.prefs().GetInt("Diary_Status_" + std::to_string(i)), 1) << i;
    // The episodes alone fill the album's eight pages of six, before the ending unlocks anything.
    for (int i = 0; i < 48; ++i) EXPECT_EQ(g.prefs().GetInt("Picture_" + std::to_string(i) + "_Status"), 1) << i;

    // 90 * 60 frames are 90 s at 60 frames a second.
    ASSERT_TRUE(g.app().RunUntilScene("Logo", 90 * 60)) << "the timeline's end leaves the ending";
    // The ending clears the player's name from the record, while the finished state survives under
    // its own key and brings out the rabbit button.
    EXPECT_TRUE(g.Stored()["PlayerName"].is_null());
    EXPECT_EQ(g.prefs().GetInt("IsAllEnd"), 1);
    g.app().RunFrames(60);
    EXPECT_TRUE(g.Active("Rabbit_Btn"));

    g.Names("Ann", "Bun");
    ASSERT_TRUE(g.PlayUntil("Story", 5000)) << "a new game starts with the prologue";
    EXPECT_EQ(g.Stored()["PlayerName"], "Ann");
    EXPECT_EQ(g.Stored()["IsAllEnd"], 1);
}

TEST(WholeGame, StartingAgainResumesByFirstStatus) {
    struct Case {
        int firstStatus;
        const char* resumed;
    };
    for (Case c : {Case{1, "Story"}, Case{2, "Main"}}) {
        // This app is declared outside the inner block, so its store outlives the first game.
        testing_support::TestApp t;
        {
            Game first;
            first.Names("Ann", "Bun");
            // Reaching the story leaves FirstStatus at 1 and reaching the main scene leaves it at
            // 2, so the scene played to is also the one to resume.
            ASSERT_TRUE(first.PlayUntil(c.resumed, 5000));
            ASSERT_EQ(first.Stored()["FirstStatus"], c.firstStatus);
            // The game is left here; the next run starts on the same store.
            t.prefs.SetString("PlayerData", first.prefs().GetString("PlayerData"));
        }
        game::StartGame(t.runtime(), "");
        ASSERT_TRUE(t.app.RunUntilScene("Logo", 600));
        t.app.RunFrames(60);
        ASSERT_TRUE(t.app.PressButton(*t.runtime().Find("Player_Btn")));
        // 120 frames are 2 s, ample for the direct load and for the 0.75 s route.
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
    // The record has to be in the store before the game starts. Its FirstStatus of 2 sends the
    // title's start button to the main scene, where the continue button must lead to the ending
    // instead of another episode.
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
