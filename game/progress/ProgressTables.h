// The designer tables of the record manager, read from the content settings and checked, so a
// broken table is reported by file and value instead of breaking the progress cycle. The content
// validator reads them through the same function, so it agrees with the game.
#pragma once

#include <string>
#include <vector>

#include "engine/Log.h"
#include "game/settings/GameSettings.h"

namespace game {

class LocalDataManager;

inline constexpr const char* kProgressTablesSection = "LocalDataManager";

// The largest designer values: a chapter's XP, plus one tap's gain past its last threshold,
// stays far inside a 32-bit count, so XP can never overflow.
inline constexpr int kMaxTapGain = 100'000'000;
inline constexpr int kMaxChapterXP = 1'000'000'000;
// The most XP a stored record can hold: a full chapter and one tap beyond it.
inline constexpr int kMaxReachableXP = kMaxChapterXP + kMaxTapGain;

struct ProgressTables {
    std::vector<int> Level_Arr{1, 2, 3, 5, 8, 13};
    std::vector<int> XP_Arr{300, 600, 1000, 1800, 200};
    bool IsTest = false;
};

// One broken value: its key inside the section ("XP_Arr[1]") and what is wrong with it.
struct TableProblem {
    std::string key;
    std::string what;

    bool operator==(const TableProblem&) const = default;
};

struct ProgressTablesRead {
    ProgressTables tables;
    std::vector<TableProblem> problems;
};

// Reads the section's tables: one that is missing, of the wrong type or against the rules keeps
// its built-in default and has its problems listed.
ProgressTablesRead ReadProgressTables(const GameSettings& settings);

// ReadProgressTables, with each problem logged under the settings file's name.
ProgressTables LoadProgressTables(const GameSettings& settings, engine::Log& log);

void ApplyProgressTables(LocalDataManager& manager, const ProgressTables& tables);

}  // namespace game
