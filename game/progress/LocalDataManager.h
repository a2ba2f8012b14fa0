// Owns the one live player record and the progress tables; loads the record from the store when
// it starts and writes the whole record back after every change.
#pragma once

#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/progress/PlayerData.h"
#include "game/progress/StoreKeys.h"
#include "game/progress/m_Singleton.h"

namespace game {

// Episodes per chapter: 24 in all; the last chapter's one threshold leads to the ending.
inline const std::vector<int> kChapterEpisodes{6, 6, 5, 6, 1};

// Reads a stored record's text as the game loads it: a record whose counters are inside the
// ranges the progress rules let them reach. Returns what is wrong (out unchanged), or empty.
std::string ReadStoredRecord(const std::string& text, PlayerData& out);

class LocalDataManager : public m_Singleton {
public:
    static constexpr const char* kRecordKey = store_keys::kPlayerData;
    // Where a stored record that cannot be read (not text, not a record, counters out of their
    // ranges) is kept: this prefix + 1, 2, ... (first free).
    static constexpr const char* kUnreadableRecordKey = store_keys::kPlayerDataUnreadablePrefix;

    PlayerData Player_Data;
    bool IsTest = false;
    std::vector<int> Level_Arr;
    std::vector<int> XP_Arr;
    std::vector<int> Chapter_Arr = kChapterEpisodes;
    std::vector<int> ChapterXP_Arr;

    void SetName(const std::string& _playerName, const std::string& _petName);
    void SetPlayerName(const std::string& _name);
    void SetPetName(const std::string& _name);
    void SetFirstStatus(int _value);
    float GetProgress() const;
    void AddXP(int _value);
    void StoryIndexUp();
    void LevelUp();
    void ResetTurboLevel();
    void TurboLevelUp();
    void SaveData();
    // Runs writes as one batch with the record: the record's changes and the keys set through
    // Unlock. Should the batch not commit (a full disk), memory stays where the writes left it
    // and the unlocks stay pending: every later save writes them again, whole, with the record,
    // until one commits, so the store never holds a record ahead of its unlocks.
    void SaveTogether(const std::function<void()>& writes);
    // Sets a key to 1 (a diary page, a picture) as part of the writes of SaveTogether.
    void Unlock(const std::string& key);
    void GetData();
    void GameOver();
    void DialogLookOver();

protected:
    void Start() override;

private:
    friend struct LocalDataManagerTestAccess;

    void BuildChapterXP();
    // Moves the stored record, whatever it holds, to the first free kUnreadableRecordKey.
    void KeepUnreadableRecord(const std::string& error);
    // The date-stamp helpers: no flow calls them (only tests do); kept on purpose as the data model
    // has them, with "CurrentDay" in the key table.
    // Seconds from the epoch (in local time) to a local date-time, truncated to 32 bits.
    static int DateTimeToStamp(std::time_t time);
    // The local date-time that many whole seconds after the epoch; nothing when not a number.
    static std::optional<std::time_t> StampToDateTime(const std::string& timeStamp);
    void SaveCurrentDay();

    PlayerSaveData PlayerSave_Data;
    // Unlocks whose batch has not committed yet, in the order they were set.
    std::vector<std::string> pendingUnlocks_;
    bool savingTogether_ = false;
    // The unreadable stored record could not be moved aside: no save may replace it.
    bool keepsUnmovableRecord_ = false;
};

}  // namespace game
