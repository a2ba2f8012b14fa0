/*
 * Holds the player record in memory and keeps its stored copy in step: the methods that change the
 * record do so first and then call SaveData, which writes all of it as text. Unlock keys set
 * inside SaveTogether are remembered until a batch goes through without a write failure, and until
 * then SaveData takes them along. On loading, a stored record that cannot be used is moved to a
 * free key before anything can overwrite it. If that move fails, saving the record is switched off
 * and play goes on from memory.
 */
#include "game/progress/LocalDataManager.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "engine/Runtime.h"
#include "game/LogItems.h"
#include "game/progress/ProgressTables.h"
#include "game/play/PlayStats.h"

namespace game {

void LocalDataManager::Start() {
    IsLoadOver = false;
    GetData();
    // The thresholds are computed here from XP_Arr and Chapter_Arr, so both must be filled before
    // Start runs.
    BuildChapterXP();
}

void LocalDataManager::BuildChapterXP() {
    ChapterXP_Arr.clear();
    for (size_t i = 0; i < Chapter_Arr.size(); ++i) {
        int n = Chapter_Arr[i];
        int total = i < XP_Arr.size() ? XP_Arr[i] : 0;
        // Thresholds of all chapters go into one flat list, and each chapter counts from zero
        // again: 300 XP over 6 episodes gives 50, 100, up to 300. The division comes first, so the
        // last threshold equals the total only when the total is a multiple of n. With n at 0 the
        // loop body, and so the division, is not reached.
        for (int j = 1; j <= n; ++j) ChapterXP_Arr.push_back(total / n * j);
    }
}

void LocalDataManager::SetName(const std::string& _playerName, const std::string& _petName) {
    Player_Data.PlayerName = _playerName;
    Player_Data.PetName = _petName;
    SaveData();
}

void LocalDataManager::SetPlayerName(const std::string& _name) {
    Player_Data.PlayerName = _name;
    SaveData();
}

void LocalDataManager::SetPetName(const std::string& _name) {
    Player_Data.PetName = _name;
    SaveData();
}

void LocalDataManager::SetFirstStatus(int _value) {
    Player_Data.FirstStatus = _value;
    SaveData();
}

// The share of the current chapter's total: 150 XP in chapter 1 with a total of 600 gives 0.25. It
// is not capped, so XP past the total gives more than 1.
float LocalDataManager::GetProgress() const {
    auto chapter = static_cast<size_t>(Player_Data.Chapter);
    float total = chapter < XP_Arr.size() ? static_cast<float>(XP_Arr[chapter]) : 0.0f;
    return static_cast<float>(Player_Data.XP) / total;
}

namespace {

// a + b, held to the 32-bit range instead of overflowing.
int32_t SaturatingAdd(int32_t a, int32_t b) {
    // The sum is taken in 64 bits, where two 32-bit values cannot overflow, and only then clamped:
    // 2147483647 + 1 stays 2147483647.
    const int64_t sum = int64_t{a} + b;
    return static_cast<int32_t>(
        std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace

void LocalDataManager::AddXP(int _value) {
    Player_Data.XP = SaturatingAdd(Player_Data.XP, _value);
    SaveData();
}

void LocalDataManager::StoryIndexUp() {
    Player_Data.StoryIndex = SaturatingAdd(Player_Data.StoryIndex, 1);
    SaveData();
}

namespace {

struct CounterRange {
    const char* name;
    int32_t PlayerData::*field;
    int32_t min;
    int32_t max;
};

// What the progress rules let the counters reach; any other value would index past the tables.
constexpr CounterRange kCounterRanges[] = {
    {"FirstStatus", &PlayerData::FirstStatus, 0, 2},
    {"Chapter", &PlayerData::Chapter, 0, 4},
    {"StoryIndex", &PlayerData::StoryIndex, 0, 23},
    {"Level", &PlayerData::Level, 0, 5},
    {"XP", &PlayerData::XP, 0, kMaxReachableXP},
    {"IsAllEnd", &PlayerData::IsAllEnd, 0, 1},
};

// The first counter outside its range, described; empty when all are inside.
std::string CounterOutOfRange(const PlayerData& record) {
    // Ranges include both ends, and the search stops at the first bad counter in table order, so a
    // record with several is reported for one.
    for (const CounterRange& range : kCounterRanges) {
        const int32_t value = record.*range.field;
        if (value < range.min || value > range.max)
            return "member \"" + std::string(range.name) + "\": " + std::to_string(value) + " is outside " +
                   std::to_string(range.min) + ".." + std::to_string(range.max);
    }
    return {};
}

// The most the rules let a counter reach.
constexpr int32_t MaxOf(int32_t PlayerData::*field) {
    for (const CounterRange& range : kCounterRanges)
        if (range.field == field) return range.max;
    // A counter without a row in the table is limited only by its type.
    return std::numeric_limits<int32_t>::max();
}

}  // namespace

void LocalDataManager::LevelUp() {
    // XP counts within one chapter, so it restarts at 0 and any surplus over the threshold is
    // dropped. The chapter stays at 4 once there, which keeps the record loadable under the range
    // check.
    Player_Data.XP = 0;
    Player_Data.Chapter = std::min(Player_Data.Chapter + 1, MaxOf(&PlayerData::Chapter));
    SaveData();
}

void LocalDataManager::ResetTurboLevel() {
    Player_Data.Level = 0;
    SaveData();
}

void LocalDataManager::TurboLevelUp() {
    // Stops at 5, the last index of a six-entry gain table.
    Player_Data.Level = std::min(Player_Data.Level + 1, MaxOf(&PlayerData::Level));
    SaveData();
}

void LocalDataManager::SaveData() {
    const auto writeRecord = [this] {
        PlayerSave_Data.SetData(Player_Data);
        runtime().prefs().SetString(kRecordKey, PlayerSave_Data.ToJson());
    };
    // The record left in the store could not be moved aside, so writing here would destroy it.
    if (keepsUnmovableRecord_) return;
    // Inside an open batch SaveTogether has already written the pending keys, so the record alone
    // is enough. Otherwise leftover keys from a failed batch must go out with the record.
    if (pendingUnlocks_.empty() || savingTogether_) writeRecord();
    else SaveTogether(writeRecord);
}

void LocalDataManager::SaveTogether(const std::function<void()>& writes) {
    if (savingTogether_) {  // part of the batch already open
        writes();
        return;
    }
    auto& prefs = runtime().prefs();
    // Failures are detected by comparing this count before and after, so it has to be read before
    // the batch opens.
    const int failuresBefore = prefs.WriteFailureCount();
    {
        const engine::PrefsBatch batch(prefs);
        savingTogether_ = true;
        // Keys left from earlier failed batches go first. The loop walks a copy, so it does not
        // depend on the member list staying unchanged during the writes.
        for (const std::string& key : std::vector<std::string>(pendingUnlocks_)) prefs.SetInt(key, 1);
        writes();
        savingTogether_ = false;
    }
    // Checked after the block, once the batch has been closed. One failure keeps the whole list;
    // writing 1 again to a key that did get through changes nothing.
    if (prefs.WriteFailureCount() == failuresBefore) pendingUnlocks_.clear();
}

void LocalDataManager::Unlock(const std::string& key) {
    const bool known = std::find(pendingUnlocks_.begin(), pendingUnlocks_.end(), key) != pendingUnlocks_.end();
    // Only a key set while a batch is open is remembered for another try, and it is listed once
    // however often it is set.
    if (savingTogether_ && !known) pendingUnlocks_.push_back(key);
    runtime().prefs().SetInt(key, 1);
}

std::string ReadStoredRecord(const std::string& text, PlayerData& out) {
    // Parsing fills a local record, so out is replaced only after both the format and the counter
    // ranges have passed. A Chapter of 7, for example, is refused as outside 0..4.
    PlayerData record;
    std::string error;
    if (!engine::ReadJson(text, record, error)) return error.empty() ? "not a record" : error;
    if (error = CounterOutOfRange(record); !error.empty()) return error;
    out = std::move(record);
    return {};
}

void LocalDataManager::GetData() {
    auto& prefs = runtime().prefs();
    switch (prefs.KindOf(kRecordKey)) {
        case engine::PrefsKind::Absent: break;
        case engine::PrefsKind::Integer: KeepUnreadableRecord("it holds an integer, not text"); break;
        case engine::PrefsKind::Other: KeepUnreadableRecord("it holds a value that is not text"); break;
        case engine::PrefsKind::String: {
            const std::string text = prefs.GetString(kRecordKey);
            // Empty text counts as no record: the defaults stay and nothing is moved aside.
            if (text.empty()) break;
            if (std::string error = ReadStoredRecord(text, Player_Data); !error.empty()) KeepUnreadableRecord(error);
            break;
        }
    }
    // Set on every path, even after an unreadable record, because SingletonObject waits for it
    // before activating the next manager.
    IsLoadOver = true;
}

void LocalDataManager::KeepUnreadableRecord(const std::string& error) {
    auto& prefs = runtime().prefs();
    std::string backup;
    // Earlier backups are not overwritten: with numbers 1 and 2 taken, the record goes to 3.
    for (int n = 1;; ++n) {
        backup = kUnreadableRecordKey + std::to_string(n);
        if (prefs.KindOf(backup) == engine::PrefsKind::Absent) break;
    }
    // The move counts as failed if the failure count changes or the backup key is still absent
    // afterwards.
    const int failuresBefore = prefs.WriteFailureCount();
    prefs.MoveValue(kRecordKey, backup);
    if (prefs.WriteFailureCount() != failuresBefore || prefs.KindOf(backup) == engine::PrefsKind::Absent) {
        // As with a store that cannot be written at all: the old record is the one thing to keep.
        keepsUnmovableRecord_ = true;
        runtime().log().Error(log_items::kRecordLeftInPlace, kRecordKey, error, backup);
        return;
    }
    runtime().log().Error(log_items::kRecordKeptAside, kRecordKey, error, backup);
}

void LocalDataManager::GameOver() {
    // The completion is counted before the batch opens, so it is not part of the record's batch.
    if (auto* stats = FindPlayStats(runtime())) stats->CountCompletion();
    const engine::PrefsBatch batch(runtime().prefs());
    // The whole record starts over, names included. The ending is marked twice: DialogLookOver
    // clears the mark in the record, while the separate store key stays set.
    Player_Data = PlayerData{};
    Player_Data.IsAllEnd = 1;
    runtime().prefs().SetInt(store_keys::kAllEnd, 1);
    SaveData();
}

void LocalDataManager::DialogLookOver() {
    Player_Data.IsAllEnd = 0;
    SaveData();
}

namespace {

// Offset of local time from UTC at a moment, in seconds.
long LocalOffset(std::time_t moment) {
    std::tm local{};
    localtime_r(&moment, &local);
    return local.tm_gmtoff;
}

}  // namespace

int LocalDataManager::DateTimeToStamp(std::time_t time) {
    // Both ends are read as local wall-clock times, so the zone offsets at the two moments count.
    long long seconds = static_cast<long long>(time) + LocalOffset(time) - LocalOffset(0);
    // Keeps the low 32 bits, so 2147483648 seconds becomes -2147483648.
    return static_cast<int>(static_cast<int32_t>(seconds));
}

std::optional<std::time_t> LocalDataManager::StampToDateTime(const std::string& timeStamp) {
    // Seven zeros turn seconds into ticks of a ten-millionth of a second, and the division below
    // turns them back. The detour limits the range: above roughly 922 billion seconds the ticks no
    // longer fit 64 bits and the result is empty. Trailing characters, as in "12a", also fail,
    // since parsing must reach the end.
    std::string ticksText = timeStamp + "0000000";
    long long ticks = 0;
    auto [end, error] = std::from_chars(ticksText.data(), ticksText.data() + ticksText.size(), ticks);
    if (error != std::errc() || end != ticksText.data() + ticksText.size()) return std::nullopt;
    long long seconds = ticks / 10'000'000;
    return static_cast<std::time_t>(seconds + LocalOffset(0) - LocalOffset(static_cast<std::time_t>(seconds)));
}

void LocalDataManager::SaveCurrentDay() {
    runtime().prefs().SetString(store_keys::kCurrentDay, std::to_string(DateTimeToStamp(std::time(nullptr))));
}

}  // namespace game
