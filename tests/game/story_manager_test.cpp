/*
 * Runs a StoryManager over episode and picture files written to a content folder, and checks the
 * catalogue it builds, the episode it selects, the progress it records when an episode ends and
 * the backgrounds it keeps. Content and stored values that the catalogue reads have to be in place
 * before StoryWorld::Start, because the catalogue is built there. A request to change scene shows
 * in sceneLoads after a further Frame, so the tests run one before looking. Outcomes are read from
 * the manager's fields, the prefs, the log items and the recorded sounds.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/LogItems.h"
#include "game/audio/BGMControl.h"
#include "tests/game/story_fixture.h"

namespace game {

// Stands outside the unnamed namespace below: a struct of this name in there would be a different
// type from the game::StoryManagerTestAccess that a class in another file can name as a friend.
struct StoryManagerTestAccess {
    static size_t CachedBackgrounds(const StoryManager& manager) { return manager.StoryBackground_List.size(); }
};

namespace {

using story_fixture::StoryWorld;

// Searches all sounds recorded since the app was made, so it tells that the event happened, not
// when or how often.
bool Played(StoryWorld& w, platform::headless::SoundEvent::Kind kind, const std::string& clip) {
    const auto& sounds = w.app().platform().sounds;
    return std::any_of(sounds.begin(), sounds.end(),
                       [&](const platform::headless::SoundEvent& e) { return e.kind == kind && e.clip == clip; });
}

// The world is new for each test but not started, which leaves a test free to write files and
// prefs before it calls Start.
struct StoryManagerTest : ::testing::Test {
    StoryWorld w;

    // Gives file i the text "episode i", so FirstText shows which file ended up in a catalogue
    // entry.
    void WriteEpisodes(int count) {
        for (int i = 0; i < count; ++i) w.WriteEpisode(i, {{{"text", "episode " + std::to_string(i)}}});
    }
    std::string FirstText(const ChapterStory& episode) {
        return episode.StoryData_List.empty() ? "<none>" : episode.StoryData_List[0].text;
    }
};

TEST_F(StoryManagerTest, CatalogueKeepsListingOrderAndAnUnreadableFileKeepsItsPlace) {
    WriteEpisodes(4);
    // Replaces the second file with JSON that breaks off inside a string, so parsing it fails
    // while the number of files stays four.
    w.content.Write("TextAsset/Story/Main/Story_01.json", R"([{"text": "cut off)");
    w.content.Write("TextAsset/Story/Main/notes.md", "not a story");
    // Stored before Start, since the status is picked up while the catalogue is built; entry 3 has
    // no stored value and gets 0.
    w.prefs().SetInt("ChapterStory_2_Status", 5);
    w.Start();

    auto& list = w.story->ChapterStory_List;
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(w.story->StoryJsonData_Arr.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(list[i].StoryIndex, i);
        EXPECT_TRUE(w.app().HasLogItem(game::log_items::kStoryFileLoaded, "Story_0" + std::to_string(i)))
            << "each file's name is logged";
    }
    EXPECT_EQ(FirstText(list[0]), "episode 0");
    EXPECT_EQ(FirstText(list[1]), "<none>");
    EXPECT_EQ(FirstText(list[2]), "episode 2") << "the files after a broken one keep their episodes";
    EXPECT_EQ(FirstText(list[3]), "episode 3");
    EXPECT_EQ(list[2].Status, 5);
    EXPECT_EQ(list[3].Status, 0);
    const auto unreadable = w.app().LogItemLines(game::log_items::kStoryUnreadable);
    ASSERT_EQ(unreadable.size(), 1u);
    EXPECT_EQ(unreadable[0]->level, engine::LogLevel::Error);
    EXPECT_EQ(unreadable[0]->arguments.at(0), "TextAsset/Story/Main/Story_01");
    EXPECT_EQ(unreadable[0]->arguments.at(1), "1");
    EXPECT_EQ(w.story->Current_Story, &list[0]);
    EXPECT_TRUE(w.story->IsLoadOver);
}

TEST_F(StoryManagerTest, StrayFilesInTheStoryFolderAreLoadedAndLogged) {
    WriteEpisodes(24);
    // Sorts directly after Story_05.json and so takes index 6. The files from Story_06.json on
    // move up by one, which puts Story_23.json at index 24 and makes 25 entries.
    w.content.Write("TextAsset/Story/Main/Story_05.txt", story_fixture::StoryFile({{{"text", "a backup"}}}));
    w.Start();
    ASSERT_EQ(w.story->ChapterStory_List.size(), 25u);
    EXPECT_EQ(FirstText(w.story->ChapterStory_List[6]), "a backup");
    EXPECT_TRUE(w.app().HasLogItem(game::log_items::kStoryFileOfAnotherKind, "TextAsset/Story/Main/Story_05.txt",
                                   ".json", 6));
    EXPECT_TRUE(w.app().HasLogItem(game::log_items::kStoryFileBeyondCatalogue, "TextAsset/Story/Main/Story_23.json",
                                   24, 24));
}

TEST_F(StoryManagerTest, StoredCurrentStorySelectsAnEntryWhenInRange) {
    WriteEpisodes(3);
    w.Start();
    // The order matters: 2 is selected first, then 7 and -1 fall outside the three entries and
    // must leave 2 selected, and 0 shows that a valid value still changes it.
    for (auto [stored, expected] : {std::pair{2, 2}, {7, 2}, {-1, 2}, {0, 0}}) {
        w.prefs().SetInt("Current_Story", stored);
        w.story->GetCurrentStory();
        EXPECT_EQ(w.story->Current_Story, &w.story->ChapterStory_List[expected]) << stored;
    }
}

// Current_Story must point to an episode even with an empty catalogue, so code that reads its
// lines finds none instead of following a null pointer.
TEST_F(StoryManagerTest, MissingFolderIsReportedAndLeavesAnEmptyEpisode) {
    w.Start();
    EXPECT_TRUE(w.story->ChapterStory_List.empty());
    EXPECT_TRUE(w.story->Current_Story->StoryData_List.empty());
    EXPECT_TRUE(w.app().HasLogItem(game::log_items::kNoStoryFiles, "TextAsset/Story/Main"));
}

TEST_F(StoryManagerTest, RequestsPlayAnEpisodeOrGoToTheEnding) {
    WriteEpisodes(24);
    w.content.Write("Audio/BGM/theme.ogg");
    w.Start();
    w.runtime().FindObjectOfType<BGMControl>()->SetBGM("theme");
    // Gives the music time to get going before the ending is asked to fade it out.
    w.app().RunSeconds(2);

    w.story->SetCurrentStory(23, true);
    EXPECT_EQ(w.story->Current_Story, &w.story->ChapterStory_List[23]);
    w.app().Frame();
    EXPECT_EQ(w.app().sceneLoads().back(), "Story");

    // With episodes 0 to 23, index 24 is one past the last and means the ending.
    w.story->SetCurrentStory(24, true);
    EXPECT_EQ(w.story->Current_Story, &w.story->ChapterStory_List[23]) << "the ending keeps the current episode";
    EXPECT_TRUE(w.app().HasLogItem(game::log_items::kToTheEnding));
    w.app().Frame();
    EXPECT_EQ(w.app().sceneLoads().back(), "End");
    w.app().RunSeconds(2);
    EXPECT_TRUE(Played(w, platform::headless::SoundEvent::Kind::Stop, "theme")) << "the music fades out";
}

// Index 5 is past the three files but short of the ending, so the story scene still loads, with an
// episode that keeps the requested index and has no lines.
TEST_F(StoryManagerTest, EpisodeBeyondAShortCatalogueIsReportedAndPlaysWithoutLines) {
    WriteEpisodes(3);
    w.Start();
    w.story->SetCurrentStory(5, true);
    EXPECT_EQ(w.story->Current_Story->StoryIndex, 5);
    EXPECT_TRUE(w.story->Current_Story->StoryData_List.empty());
    EXPECT_TRUE(w.app().HasLogItem(game::log_items::kEpisodeNotInCatalogue, 5, 3));
    w.app().Frame();
    EXPECT_EQ(w.app().sceneLoads().back(), "Story");
}

TEST_F(StoryManagerTest, LookOverRecordsTheUnlocksAndReturnsToMain) {
    struct Case {
        int firstStatus, storyIndex, xp;
        int wantFirstStatus, wantStoryIndex, wantChapter;
        // Pages expected to open: 0 to 4 when the first status is 1, otherwise the old story index
        // plus 5, so 5 opens page 10 and 3 opens page 8.
        std::vector<int> diaries;
    };
    // The default tables give chapter 0 a total of 300 XP.
    const Case cases[] = {
        {1, 0, 0, 2, 0, 0, {0, 1, 2, 3, 4}},
        {2, 5, 0, 2, 6, 0, {10}},
        {2, 3, 300, 2, 4, 1, {8}},  // progress 1.0: the chapter advances
        {2, 3, 297, 2, 4, 0, {8}},  // progress 0.99: it does not
    };
    for (const auto& c : cases) {
        // A world per case keeps stored pages apart: page 8 opened by the third case would
        // otherwise already be set for the fourth.
        StoryWorld world;
        world.WriteEpisode(0, {});
        world.Start(c.firstStatus);
        auto& record = world.data->Player_Data;
        record.StoryIndex = c.storyIndex;
        record.XP = c.xp;
        // Drops the writes made during start-up, so the count below covers SetLookOver alone.
        world.t->recorded.writes.clear();
        world.story->SetLookOver();
        EXPECT_EQ(world.t->recorded.CommittedTogether().size(), 1u) << "one transaction";
        SCOPED_TRACE(c.diaries.back());
        EXPECT_EQ(record.FirstStatus, c.wantFirstStatus);
        EXPECT_EQ(record.StoryIndex, c.wantStoryIndex);
        EXPECT_EQ(record.Chapter, c.wantChapter);
        // XP returns to 0 when the chapter advances (300 of 300) and is otherwise left as it was
        // (297 stays 297).
        EXPECT_EQ(record.XP, c.wantChapter > 0 ? 0 : c.xp);
        for (int d : c.diaries) EXPECT_EQ(world.prefs().GetInt("Diary_Status_" + std::to_string(d)), 1) << d;
        // The page after the last expected one must stay closed, which catches an unlock that goes
        // one too far.
        EXPECT_EQ(world.prefs().GetInt("Diary_Status_" + std::to_string(c.diaries.back() + 1)), 0);
        EXPECT_TRUE(c.firstStatus == 1 ? world.app().HasLogItem(game::log_items::kFirstDiaryPagesOpened)
                                       : world.app().HasLogItem(game::log_items::kDiaryPageOpened, c.diaries.back()));
        EXPECT_NE(world.prefs().GetString("PlayerData").find("\"StoryIndex\":" + std::to_string(c.wantStoryIndex)),
                  std::string::npos) << "the record is saved";
        world.app().Frame();
        EXPECT_EQ(world.app().sceneLoads().back(), "Main");
    }
}

TEST_F(StoryManagerTest, BackgroundsAreCachedAndMissingOnesReportedEachTime) {
    w.WriteEpisode(0, {});
    w.content.WritePng("Image/Picture/room.png", 720, 1280);
    // A real picture placed beside the content folder and named after it, so that a null result
    // for it below cannot be put down to a missing file.
    const auto outside = w.content.root().parent_path() / (w.content.root().filename().string() + "_outside.png");
    std::filesystem::copy_file(w.content.root() / "Image/Picture/room.png", outside);
    w.Start();

    auto first = w.story->GetStoryBackground("room");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->width, 720);
    EXPECT_EQ(w.story->GetStoryBackground("room"), first);
    EXPECT_EQ(w.app().platform().TextureLoads("room"), 1);
    // The engine keeps pictures too; the catalogue's own cache is what it promises its users.
    EXPECT_EQ(StoryManagerTestAccess::CachedBackgrounds(*w.story), 1u);

    // Three steps up from Image/Picture lead through Image and the content root to the folder that
    // holds the copy.
    const std::string escaping = "../../../" + outside.stem().string();
    // Asking twice shows that a miss is not remembered: both requests log a line. The log gathers
    // lines for both names, hence the count by first argument.
    for (const std::string& name : {std::string("attic"), escaping}) {
        EXPECT_EQ(w.story->GetStoryBackground(name), nullptr) << name;
        EXPECT_EQ(w.story->GetStoryBackground(name), nullptr) << name;
        const auto lines = w.app().LogItemLines(game::log_items::kPictureNotFound);
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [&](const auto* l) { return l->arguments.at(0) == name; }), 2)
            << name;
    }
    EXPECT_EQ(StoryManagerTestAccess::CachedBackgrounds(*w.story), 1u) << "nothing is kept for a missing picture";
    // Removed by hand because it lies beside the content folder, not in it.
    std::filesystem::remove(outside);
}

}  // namespace
}  // namespace game
