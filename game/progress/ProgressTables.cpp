#include "game/progress/ProgressTables.h"

#include "game/progress/LocalDataManager.h"

namespace game {

namespace {

constexpr const char* kSection = "LocalDataManager";

void CheckPositive(const std::vector<int>& values, size_t minimum, const std::string& name,
                   std::vector<std::string>& problems) {
    if (values.size() < minimum)
        problems.push_back(name + " has " + std::to_string(values.size()) + " entries; it needs at least " +
                           std::to_string(minimum));
    for (size_t i = 0; i < values.size(); ++i)
        if (values[i] <= 0)
            problems.push_back(name + "[" + std::to_string(i) + "] = " + std::to_string(values[i]) + " must be positive");
}

}  // namespace

std::vector<std::string> CheckProgressTables(const ProgressTables& tables, const std::vector<int>& chapterEpisodes) {
    std::vector<std::string> problems;
    CheckPositive(tables.Level_Arr, 6, "Level_Arr", problems);
    CheckPositive(tables.XP_Arr, chapterEpisodes.size(), "XP_Arr", problems);
    for (size_t i = 0; i < chapterEpisodes.size() && i < tables.XP_Arr.size(); ++i)
        if (tables.XP_Arr[i] > 0 && tables.XP_Arr[i] % chapterEpisodes[i] != 0)
            problems.push_back("XP_Arr[" + std::to_string(i) + "] = " + std::to_string(tables.XP_Arr[i]) +
                               " is not a multiple of chapter " + std::to_string(i) + "'s " +
                               std::to_string(chapterEpisodes[i]) + " episodes");
    return problems;
}

ProgressTables LoadProgressTables(const GameSettings& settings, engine::Log& log) {
    ProgressTables defaults;
    ProgressTables tables;
    tables.Level_Arr = settings.Get(kSection, "Level_Arr", defaults.Level_Arr, log);
    tables.XP_Arr = settings.Get(kSection, "XP_Arr", defaults.XP_Arr, log);
    tables.IsTest = settings.Get(kSection, "IsTest", defaults.IsTest, log);
    for (const char* key : {"Level_Arr", "XP_Arr"})
        if (!settings.Has(kSection, key))
            log.Error(settings.fileName() + ": " + kSection + "." + key + " is missing; using the built-in table");

    auto problems = CheckProgressTables(tables, kChapterEpisodes);
    for (const auto& problem : problems) log.Error(settings.fileName() + ": " + kSection + "." + problem);
    auto levelProblems = CheckProgressTables({tables.Level_Arr, defaults.XP_Arr, false}, kChapterEpisodes);
    auto xpProblems = CheckProgressTables({defaults.Level_Arr, tables.XP_Arr, false}, kChapterEpisodes);
    if (!levelProblems.empty()) tables.Level_Arr = defaults.Level_Arr;
    if (!xpProblems.empty()) tables.XP_Arr = defaults.XP_Arr;
    if (!problems.empty()) log.Error(settings.fileName() + ": using the built-in table for each broken one");
    return tables;
}

void ApplyProgressTables(LocalDataManager& manager, const ProgressTables& tables) {
    manager.Level_Arr = tables.Level_Arr;
    manager.XP_Arr = tables.XP_Arr;
    manager.IsTest = tables.IsTest;
}

}  // namespace game
