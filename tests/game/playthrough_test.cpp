// The whole game from an empty store to the second round's main scene, played as a player would,
// with the store checked against the key table at every milestone.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "game/GameApp.h"
#include "game/album/PictureTitle.h"
#include "game/saves/KnownKeys.h"
#include "tests/game/playthrough_driver.h"
#include "tests/support/TestApp.h"

namespace {

constexpr const char* kAnimationKeys[] = {"Idle", "Run", "stand", "ch1", "ch2", "ch3", "ch4", "sick"};

// Takes the file as raw bytes. A path that cannot be opened gives an empty string, so a wrong path
// shows up in the caller's parse and not here.
std::string ReadContent(const std::string& path) {
    std::ifstream in(testing_support::ShippedContent() / path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The album indices of the pictures that episode shows.
std::set<int> PicturesOf(int episode, const std::vector<game::PictureTitle>& list) {
    char file[64];
    // Two digits with a leading zero: episode 3 reads Story_03.json.
    std::snprintf(file, sizeof file, "TextAsset/Story/Main/Story_%02d.json", episode);
    std::set<int> pictures;
    // A line whose background is "n" names no picture and is passed over. A picture shown by
    // several lines counts once, as the result is a set.
    for (const auto& line : nlohmann::json::parse(ReadContent(file)))
        if (line["background"] != "n") pictures.insert(game::FindPictureIndex(list, line["background"].get<std::string>()));
    return pictures;
}

// Builds the whole stored text for an exact comparison, so the order of the members and the lack
// of spaces are part of what is checked. names goes in as it is and must already be JSON members
// without a trailing comma.
std::string Record(const char* names, int level, int firstStatus, int chapter, int storyIndex, int xp, int isAllEnd) {
    return std::string("{") + names + ",\"Level\":" + std::to_string(level) + ",\"FirstStatus\":" +
           std::to_string(firstStatus) + ",\"Chapter\":" + std::to_string(chapter) + ",\"StoryIndex\":" +
           std::to_string(storyIndex) + ",\"XP\":" + std::to_string(xp) + ",\"Item\":0,\"IsAllEnd\":" +
           std::to_string(isAllEnd) + ",\"IsRemoveAds\":0,\"IsUnLockAuto\":0}";
}
// The driver's two names as the store holds them: characters beyond ASCII are escaped, and the raw
// string keeps the backslashes.
constexpr const char* kNamed = R"("PlayerName":"\u5C0F\u660E","PetName":"\u5C0F\u767D")";
constexpr const char* kUnnamed = R"("PlayerName":null,"PetName":null)";

TEST(Playthrough, FromAnEmptyStoreThroughTheEndingToTheNextRound) {
    testing_support::TestApp t;
    engine::IPrefs& store = t.prefs;
    engine::Log quiet;
    engine::TextAsset listFile{"PictureTitle_Story", ReadContent("TextAsset/PictureTitle_Story.json")};
    const auto pictures = game::ReadPictureTitles(listFile, quiet);
    ASSERT_FALSE(pictures.empty());

    ASSERT_TRUE(game::StartGame(t.runtime()));
    playthrough::Driver player(t.app);
    std::vector<std::string> scenes;
    int episodesSeen = 0;
    bool ended = false;
    bool secondRoundMain = false;
    // The driver calls this before it acts in the new scene, so the checks see the store before
    // the player has done anything there.
    player.onScene = [&](const std::string& scene) {
        scenes.push_back(scene);
        if (scene == "Main" && !ended) {
            // Counts from 0, so the 24 main scenes of the first round stand for StoryIndex 0 to
            // 23.
            const int storyIndex = episodesSeen++;
            SCOPED_TRACE("main scene after episode " + std::to_string(storyIndex));
            const std::string stored = store.GetString("PlayerData");
            EXPECT_NE(stored.find(std::string(kNamed) + ",\"Level\":"), std::string::npos) << stored;
            EXPECT_NE(stored.find("\"FirstStatus\":2,"), std::string::npos) << stored;
            // The comma after the number matters: without it, StoryIndex 2 would also match 23.
            EXPECT_NE(stored.find("\"StoryIndex\":" + std::to_string(storyIndex) + ","), std::string::npos) << stored;
            // Diaries 0 to 4 are open at the first main scene and each episode opens one more:
            // episode 1 gives 5, and episode 23 gives 27, the last of the 28.
            const int lastDiary = storyIndex == 0 ? 4 : storyIndex + 4;
            for (int d = 0; d < 28; ++d)
                EXPECT_EQ(store.GetInt("Diary_Status_" + std::to_string(d)), d <= lastDiary ? 1 : 0) << "diary " << d;
            for (int picture : PicturesOf(storyIndex, pictures))
                EXPECT_EQ(store.GetInt("Picture_" + std::to_string(picture) + "_Status"), 1) << "picture " << picture;
            if (storyIndex == 0) {
                EXPECT_EQ(stored, Record(kNamed, 0, 2, 0, 0, 0, 0));
            }
        }
        if (scene == "End") {
            EXPECT_EQ(episodesSeen, 24);
            EXPECT_NE(store.GetString("PlayerData").find("\"Chapter\":4,\"StoryIndex\":23,"), std::string::npos);
        }
        // The first title comes with no main scene seen, so the count of 24 tells this one from
        // it.
        if (scene == "Logo" && episodesSeen == 24 && !ended) {
            ended = true;
            SCOPED_TRACE("the title after the ending");
            EXPECT_EQ(store.GetString("PlayerData"), Record(kUnnamed, 0, 0, 0, 0, 0, 1));
            EXPECT_EQ(store.GetInt("IsAllEnd"), 1);
            for (size_t i = 0; i < pictures.size(); ++i)
                EXPECT_EQ(store.GetInt("Picture_" + std::to_string(i) + "_Status"), 1) << "picture " << i;
            for (int d = 0; d < 28; ++d) EXPECT_EQ(store.GetInt("Diary_Status_" + std::to_string(d)), 1);
            for (const char* key : kAnimationKeys) EXPECT_EQ(store.GetInt(key), 0) << key;
        }
        // ended is set at the title, before this scene, so the first round's main scenes never
        // count here.
        if (scene == "Main" && ended) secondRoundMain = true;
    };

    constexpr int kMostSteps = 200000;
    int steps = 0;
    // Both conditions are needed, since the notice pops up some steps after the main scene opens.
    // The limit turns a player who is stuck into a failure that names the scene.
    for (; steps < kMostSteps && !(secondRoundMain && player.completionNotices > 0); ++steps) player.Step();
    ASSERT_LT(steps, kMostSteps) << "stuck in " << t.runtime().activeSceneName() << " after " << scenes.size()
                                 << " scenes, " << episodesSeen << " main scenes";
    // Plays on for a while, so that a notice coming up a second time would be counted.
    for (int i = 0; i < 120; ++i) player.Step();
    EXPECT_EQ(player.completionNotices, 1) << "the completion notice shows once";
    EXPECT_GE(player.videosWatched, 4 * 5) << "turbo levels bought with videos in every chapter";
    EXPECT_EQ(std::vector<std::string>(scenes.begin(), scenes.begin() + 5),
              (std::vector<std::string>{"Splash", "Logo", "Name", "Story", "Main"}));
    EXPECT_EQ(std::vector<std::string>(scenes.end() - 5, scenes.end()),
              (std::vector<std::string>{"End", "Logo", "Name", "Story", "Main"}));
    // Position 1 is right after the opening brace: the names lead the record.
    EXPECT_EQ(store.GetString("PlayerData").find(std::string(kNamed) + ",\"Level\":"), 1u);
    // The mark is kept twice: the record's member is back at 0 once the notice has been closed,
    // while the key of its own stays at 1.
    EXPECT_NE(store.GetString("PlayerData").find("\"IsAllEnd\":0,"), std::string::npos);
    EXPECT_EQ(store.GetInt("IsAllEnd"), 1) << "the lasting mark stays";
    // A save of this store is checked key by key on import: every key a played game writes is one
    // the check knows, with the kind it holds.
    for (const auto& [key, value] : t.prefs.Entries()) {
        const auto known = game::KnownKeyKind(key);
        ASSERT_TRUE(known) << key;
        EXPECT_EQ(*known, std::holds_alternative<int32_t>(value) ? engine::PrefsKind::Integer : engine::PrefsKind::String)
            << key;
    }
}

}  // namespace
