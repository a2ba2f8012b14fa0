// The game's log items (see engine/LogItem.h): the lines the game's data model fixes (the Chinese
// ones among them, spelled as the data model spells them) and the game's own reports.
#pragma once

#include "engine/LogItem.h"

namespace game::log_items {

using engine::LogItem;

// Lines of the data model.
inline constexpr LogItem kSoundNotFound{"SoundNotFound", "沒找到SE:{}"};
// One value: the music that was asked for.
inline constexpr LogItem kMusicNotFound{"MusicNotFound", "找不到背景音樂：{}"};
inline constexpr LogItem kPictureNotFound{"PictureNotFound", "找不到圖片：{}"};
// Two values, joined by 與 ("and").
inline constexpr LogItem kMusicPlaying{"MusicPlaying", "撥放背景音樂：{}與{}"};
inline constexpr LogItem kStoryEnded{"StoryEnded", "劇情結束 進行跳轉"};
inline constexpr LogItem kToTheEnding{"ToTheEnding", "前往最終結局 關閉背景音樂"};
// The leading space belongs to the text, here and in the next item; trimming it changes the logged
// line.
inline constexpr LogItem kFirstDiaryPagesOpened{"FirstDiaryPagesOpened", " 開啟日記0~4"};
inline constexpr LogItem kDiaryPageOpened{"DiaryPageOpened", " 開啟日記:{}"};
inline constexpr LogItem kStoryFileLoaded{"StoryFileLoaded", "{}"};  // the story file's name
inline constexpr LogItem kPetAnimation{"PetAnimation", "currentAnim:{}"};
inline constexpr LogItem kAlbumPageIndex{"AlbumPageIndex", "tempIndex:{}"};
// Width first, then height, with nothing between them: 640 and 480 give "寬:640高:480".
inline constexpr LogItem kPictureShownSize{"PictureShownSize", "寬:{}高:{}"};
inline constexpr LogItem kAdEvent{"AdEvent", "{}: {}"};  // the SDK event's name and its argument
inline constexpr LogItem kAdInitSucceeded{"AdInitSucceeded", "初始化成功"};
// Has no place for a reason, as AdManager keeps the SDK's error text out of the log.
inline constexpr LogItem kAdInitFailed{"AdInitFailed", "初始化失敗"};
// Logged before AdManager asks whether an ad is ready, so the line marks an attempt and not an ad
// shown.
inline constexpr LogItem kShowInterstitial{"ShowInterstitial", "Show Interstitial"};

// The game's own reports.
inline constexpr LogItem kUnknownScene{"UnknownScene", "Unknown scene \"{}\""};
inline constexpr LogItem kEpisodeNotInCatalogue{"EpisodeNotInCatalogue",
                                                "Story episode {} is not in the catalogue ({} episodes); it has no lines"};
// The list's own count comes before the album's: 3 entries for 5 animations leave 2 locked.
inline constexpr LogItem kAnimationListShort{
    "AnimationListShort", "{}: {} entries for the album's {} animations; the missing ones stay locked"};
// The two values joined by a dot read as section and key, the way "Pictures.CacheMegabytes" does.
inline constexpr LogItem kAdSettingMissing{"AdSettingMissing", "{}: {}.{} is not set; ads cannot be served"};
// Seven values, in order: source, section, key, the value found, lowest, highest, and the value
// used instead.
inline constexpr LogItem kAdSettingOutOfRange{"AdSettingOutOfRange", "{}: {}.{} = {} is outside {}..{}; using {}"};
// The third value is the highest step, not the number of steps: five steps counted from 0 give 4.
inline constexpr LogItem kReadingStepOutOfRange{
    "ReadingStepOutOfRange", "{}: the stored value ({}) is not a step from 0 to {}; reading the default {}"};
inline constexpr LogItem kReplayNotInCatalogue{"ReplayNotInCatalogue",
                                               "Story episode {} is not in the catalogue; nothing to replay"};
inline constexpr LogItem kProgressNotSaved{"ProgressNotSaved", "Progress could not be saved ({}); told the player"};
// Values: the key read, the reason, and the key that now holds the unreadable text.
inline constexpr LogItem kRecordKeptAside{
    "RecordKeptAside", "Stored \"{}\" cannot be read ({}); kept it under \"{}\" and started a new game"};
// Takes the same three values as kRecordKeptAside, but here the last key is the one that could not
// be written.
inline constexpr LogItem kRecordLeftInPlace{
    "RecordLeftInPlace", "Stored \"{}\" cannot be read ({}) and cannot be kept under \"{}\" (the store cannot be "
                         "written): it is left as it is, and this game is not saved over it"};
inline constexpr LogItem kStatsKeptAside{
    "StatsKeptAside", "The stored \"{}\" cannot be read ({}); it is kept as \"{}\" and the statistics start again"};
inline constexpr LogItem kDiaryUnreadable{"DiaryUnreadable", "{}: cannot read the diary: {}"};
inline constexpr LogItem kDiaryEmpty{"DiaryEmpty", "{}: the diary has no entries"};

// The story folder: each line begins with the file's path.
inline constexpr LogItem kNoStoryFiles{"NoStoryFiles", "{}: no story files found"};
// The episode number comes before the reason, which ends the line.
inline constexpr LogItem kStoryUnreadable{"StoryUnreadable", "{}: cannot read the story, episode {} has no lines: {}"};
// Files count from 0, so with 30 episodes the first file reported is file 30.
inline constexpr LogItem kStoryFileBeyondCatalogue{
    "StoryFileBeyondCatalogue",
    "{}: not an episode: it is file {} of the folder (from 0) and the catalogue plays only {} episodes"};
// The second value describes what story files look like; the episode the file was loaded as comes
// last.
inline constexpr LogItem kStoryFileOfAnotherKind{
    "StoryFileOfAnotherKind", "{}: not an episode (story files are {}), yet it is loaded as episode {} and every file "
                              "after it moves one episode later"};
inline constexpr LogItem kStoryFileNotNamedForAnEpisode{
    "StoryFileNotNamedForAnEpisode", "{}: not named for an episode (as {} is), yet it is loaded as episode {} and "
                                     "every file after it moves one episode later"};
// The named episode is the higher number: with the file for 4 gone, the file for 5 loads as 4.
inline constexpr LogItem kStoryFilePlaysEarly{
    "StoryFilePlaysEarly", "{}: named for episode {} but loaded as episode {}: an earlier episode's file is missing, "
                           "so it and every file after it play one episode early"};
// The reverse of the item above: one extra file ahead makes the file for 5 load as 6.
inline constexpr LogItem kStoryFilePlaysLate{
    "StoryFilePlaysLate", "{}: named for episode {} but loaded as episode {}: another file takes an earlier place, so "
                          "it and every file after it play one episode late"};
// The path comes first, as in the other story folder lines, then the episode without a file.
inline constexpr LogItem kStoryFileMissing{"StoryFileMissing", "{}: missing: no story file for episode {}"};

}  // namespace game::log_items
