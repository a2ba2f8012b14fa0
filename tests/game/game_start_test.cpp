#include <gtest/gtest.h>

#include "game/GameApp.h"
#include "game/story/StoryManager.h"
#include "tests/support/TestApp.h"

namespace {

TEST(GameStart, StartSceneComesUpOverALoadedPersistentRootOnTheShippedContent) {
    for (std::string start : {std::string(), std::string("Story")}) {
        testing_support::TestApp t;
        ASSERT_TRUE(game::StartGame(t.runtime(), start));
        ASSERT_TRUE(t.app.RunUntilScene("Story", 120)) << start;
        EXPECT_NE(t.runtime().FindObjectOfType<game::StoryManager>(), nullptr);
        t.app.RunFrames(60);
        for (const auto& line : t.app.logLines())
            EXPECT_NE(line.level, engine::LogLevel::Error) << start << ": " << line.text;
    }
}

TEST(GameStart, UnknownSceneIsRefused) {
    testing_support::TestApp t;
    EXPECT_FALSE(game::StartGame(t.runtime(), "Nowhere"));
    EXPECT_TRUE(t.app.HasLogLine("Unknown scene \"Nowhere\""));
}

}  // namespace
