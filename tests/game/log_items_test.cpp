// The log item tables: ids are unique, arguments land where the text says, and the lines the
// game's data model fixes read exactly as it spells them (the one place tests hold that wording).
#include <gtest/gtest.h>

#include <set>

#include "engine/EngineLogItems.h"
#include "engine/Log.h"
#include "game/LogItems.h"

namespace {

namespace items = game::log_items;
using engine::FormatLogItem;

// The comparison is exact, down to details that are easy to tidy away: some lines use a full-width
// colon and others an ASCII one, and the diary lines begin with a space.
TEST(LogItems, DataModelLinesReadAsSpelled) {
    struct Case {
        // A reference makes each case test the table's own item rather than a copy of it.
        const engine::LogItem& item;
        std::vector<std::string> arguments;
        const char* line;
    };
    // The arguments replace the marks from left to right, so "a" and "b" give 撥放背景音樂：a與b. An item
    // without marks takes an empty list.
    for (const Case& c : {
             Case{items::kSoundNotFound, {"se_x"}, "沒找到SE:se_x"},
             Case{items::kMusicNotFound, {"bgm_x"}, "找不到背景音樂：bgm_x"},
             Case{items::kPictureNotFound, {"p"}, "找不到圖片：p"},
             Case{items::kMusicPlaying, {"a", "b"}, "撥放背景音樂：a與b"},
             Case{items::kStoryEnded, {}, "劇情結束 進行跳轉"},
             Case{items::kToTheEnding, {}, "前往最終結局 關閉背景音樂"},
             Case{items::kFirstDiaryPagesOpened, {}, " 開啟日記0~4"},
             Case{items::kDiaryPageOpened, {"8"}, " 開啟日記:8"},
             Case{items::kPetAnimation, {"ch2"}, "currentAnim:ch2"},
             Case{items::kAlbumPageIndex, {"35"}, "tempIndex:35"},
             Case{items::kPictureShownSize, {"720", "1280"}, "寬:720高:1280"},
             Case{items::kAdEvent, {"RewardedVideoAdShowedEvent", "Main"}, "RewardedVideoAdShowedEvent: Main"},
             Case{items::kAdInitSucceeded, {}, "初始化成功"},
             Case{items::kAdInitFailed, {}, "初始化失敗"},
             Case{items::kShowInterstitial, {}, "Show Interstitial"},
         })
        EXPECT_EQ(FormatLogItem(c.item, c.arguments), c.line) << c.item.id;
}

// Covers the whole path from a typed call to the handler, then the formatter alone with too few
// and too many arguments.
TEST(LogItems, ArgumentsFillTheMarksInOrderAndNumbersReadAsWritten) {
    engine::Log log;
    std::vector<std::string> lines;
    std::vector<std::string> ids;
    // Text and id are copied into the vectors because they are compared after the logging calls
    // have returned. Both are pushed in the same call, so entries with the same index belong
    // together.
    log.AddHandler([&](engine::LogLevel, const std::string& line, const engine::LogItemRef& item) {
        lines.push_back(line);
        ids.emplace_back(item.id);
    });
    // The values are of mixed types on purpose: 3.0f must read as 3 without trailing zeros, 0.5
    // and 1 form the range, and the bool reads as true rather than 1.
    log.Error(items::kAdSettingOutOfRange, "settings.json", "LocalAdNetwork", "Fill", 3.0f, 0.5, 1, true);
    // A line logged as plain text belongs to no item, so its id arrives empty.
    log.Debug("plain");
    EXPECT_EQ(lines, (std::vector<std::string>{"settings.json: LocalAdNetwork.Fill = 3 is outside 0.5..1; using true",
                                               "plain"}));
    EXPECT_EQ(ids, (std::vector<std::string>{"AdSettingOutOfRange", ""}));
    EXPECT_EQ(FormatLogItem({"x", "{} and {}"}, {"a"}), "a and ") << "a missing argument leaves its mark empty";
    // The extra argument is joined straight to the text with no space between, giving "no marksa".
    EXPECT_EQ(FormatLogItem({"x", "no marks"}, {"a"}), "no marksa") << "an extra argument is kept";
}

// The engine's and the game's items share one set, so an id used in both tables fails as well.
TEST(LogItems, IdsAreUniqueAcrossTheTables) {
    // The set holds views of the ids and not copies, which works because the tables outlive the
    // test.
    std::set<std::string_view> ids;
    // The list is written out by hand, so a new item is checked only once it has been added here.
    // Inserting an id that is already present returns false, and the failure message names it.
    for (const engine::LogItem* item :
         {&engine::log_items::kSceneNotRegistered, &engine::log_items::kSequenceStopped,
          &engine::log_items::kPictureUnreadable, &engine::log_items::kPictureTooLarge, &items::kSoundNotFound,
          &items::kMusicNotFound, &items::kPictureNotFound, &items::kMusicPlaying, &items::kStoryEnded,
          &items::kToTheEnding, &items::kFirstDiaryPagesOpened, &items::kDiaryPageOpened, &items::kStoryFileLoaded,
          &items::kPetAnimation, &items::kAlbumPageIndex, &items::kPictureShownSize, &items::kAdEvent,
          &items::kAdInitSucceeded, &items::kAdInitFailed, &items::kShowInterstitial, &items::kUnknownScene,
          &items::kEpisodeNotInCatalogue, &items::kAnimationListShort, &items::kAdSettingMissing,
          &items::kAdSettingOutOfRange, &items::kReadingStepOutOfRange, &items::kReplayNotInCatalogue,
          &items::kProgressNotSaved, &items::kRecordKeptAside, &items::kRecordLeftInPlace, &items::kStatsKeptAside,
          &items::kDiaryUnreadable, &items::kDiaryEmpty, &items::kNoStoryFiles, &items::kStoryUnreadable,
          &items::kStoryFileBeyondCatalogue, &items::kStoryFileOfAnotherKind, &items::kStoryFileNotNamedForAnEpisode,
          &items::kStoryFilePlaysEarly, &items::kStoryFilePlaysLate, &items::kStoryFileMissing})
        EXPECT_TRUE(ids.insert(item->id).second) << item->id;
}

}  // namespace
