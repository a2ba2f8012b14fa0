// The designer tables of the record manager, read from the content settings and checked, so a
// broken table is reported by file and value instead of breaking the progress cycle.
#pragma once

#include <string>
#include <vector>

#include "engine/Log.h"
#include "game/settings/GameSettings.h"

namespace game {

class LocalDataManager;

struct ProgressTables {
    std::vector<int> Level_Arr{1, 2, 3, 5, 8, 13};
    std::vector<int> XP_Arr{300, 600, 1000, 1800, 200};
    bool IsTest = false;
};

// Problems with the tables, one line each, naming the setting and the value ("" when fine).
std::vector<std::string> CheckProgressTables(const ProgressTables& tables, const std::vector<int>& chapterEpisodes);

// Reads section "LocalDataManager"; a table that is missing or breaks the rules is reported with
// the file name and keeps its built-in default.
ProgressTables LoadProgressTables(const GameSettings& settings, engine::Log& log);

void ApplyProgressTables(LocalDataManager& manager, const ProgressTables& tables);

}  // namespace game
