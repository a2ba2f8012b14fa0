/*
 * Starts the game on its shipped content and checks that it reaches the expected scene without
 * logging an error, and that a scene name it does not know is refused.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "game/GameApp.h"
#include "game/LogItems.h"
#include "game/story/StoryManager.h"
#include "tests/support/TestApp.h"

namespace {

TEST(GameStart, StartSceneComesUpOverALoadedPersistentRootOnTheShippedContent) {
    // The default start is the splash, which leads to the title after about 5.5 s.
    for (auto [start, reached, frames] : {std::tuple{"", "Logo", 400}, std::tuple{"Story", "Story", 120}}) {
        // A new app for each start keeps one run's log and scenes out of the next.
        testing_support::TestApp t;
        ASSERT_TRUE(game::StartGame(t.runtime(), start));
        // 400 frames are about 6.7 s, enough for the 5.5 s splash.
        ASSERT_TRUE(t.app.RunUntilScene(reached, frames)) << start;
        t.app.RunFrames(60);
        EXPECT_NE(t.runtime().FindObjectOfType<game::StoryManager>(), nullptr);
        for (const auto& line : t.app.logLines())
            EXPECT_NE(line.level, engine::LogLevel::Error) << start << ": " << line.text;
    }
}

TEST(GameStart, UnknownSceneIsRefused) {
    testing_support::TestApp t;
    EXPECT_FALSE(game::StartGame(t.runtime(), "Nowhere"));
    EXPECT_TRUE(t.app.HasLogItem(game::log_items::kUnknownScene, "Nowhere"));
}

}  // namespace
