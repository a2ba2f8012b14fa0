// The save file a player keeps: one UTF-8 JSON object
//   {"format": "bunnytap-save", "version": 1, "exported": "2026-12-25T05:40:00Z", "prefs": {KEY: integer or text, ...}}
// with every key of the store in key order, the record's text as it is stored. Reading one checks
// everything before anything changes: the format and version, every value's kind, the keys the
// game knows (an unknown key is kept: a save from a newer version), and the record as the game
// loads it.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Prefs.h"

namespace game {

inline constexpr const char* kSaveFormat = "bunnytap-save";
inline constexpr int kSaveVersion = 1;

using SaveClock = std::chrono::system_clock;

struct WrittenSave {
    std::string text;
    std::vector<std::string> leftOut;  // keys whose text is not UTF-8, which JSON cannot carry
};
WrittenSave WriteSaveFile(const engine::PrefsEntries& entries, SaveClock::time_point exported);

// The kind of check a save file failed, for telling the player; the error has the details.
enum class SaveProblem { None, NotASave, OtherVersion, BadValue, BadRecord };

struct ReadSave {
    std::optional<engine::PrefsEntries> entries;  // unset when the file fails a check
    std::string error;                            // what failed: the key and the reason
    SaveProblem problem = SaveProblem::None;
    std::vector<std::string> unknownKeys;         // kept, for the caller to log
};
ReadSave ReadSaveFile(std::string_view text);

// "bunnytap-save-20261225-054000.json" and "bunnytap-save-before-import-20261225-054000.json",
// in UTC, so that names sort as their times do.
std::string ExportFileName(SaveClock::time_point when);
std::string BeforeImportFileName(SaveClock::time_point when);
// Whether a file name is an export's (the newest of them is what the game imports).
bool IsExportFileName(std::string_view name);

// Replaces everything in the store by the entries in one batch, so a crash keeps either the old
// store or the new one whole. False when the store does not hold the entries afterwards (a write
// failed and the batch was dropped).
bool ReplaceStore(engine::IPrefs& prefs, const engine::PrefsEntries& entries);

}  // namespace game
