/*
 * Reads the designer tables from the settings, checks them and hands them to the record manager.
 * ReadProgressTables starts from the built-in values and replaces a table only when the one read
 * has no problems, collecting what is wrong as it goes. LoadProgressTables logs those problems,
 * and ApplyProgressTables copies the result into the manager.
 */
#include "game/progress/ProgressTables.h"

#include "game/progress/LocalDataManager.h"

namespace game {

namespace {

// A table of positive values up to `largest` (named by `what`) with at least `minimum` entries.
std::vector<TableProblem> CheckPositive(const std::vector<int>& values, size_t minimum, int largest,
                                        const char* what, const std::string& key) {
    std::vector<TableProblem> problems;
    // Too few values is a problem of the whole table, so it carries the plain key; extra values
    // are allowed but checked like the rest.
    if (values.size() < minimum)
        problems.push_back({key, "has " + std::to_string(values.size()) + " values; it needs at least " +
                                     std::to_string(minimum)});
    for (size_t i = 0; i < values.size(); ++i) {
        const std::string entry = key + "[" + std::to_string(i) + "]";
        if (values[i] <= 0)
            problems.push_back({entry, std::to_string(values[i]) + " must be positive"});
        else if (values[i] > largest)
            problems.push_back({entry, std::to_string(values[i]) + " is beyond the largest " + what + ", " +
                                           std::to_string(largest)});
    }
    return problems;
}

// Each chapter's XP total is shared out evenly over its episodes.
std::vector<TableProblem> CheckXpTotals(const std::vector<int>& totals) {
    std::vector<TableProblem> problems =
        CheckPositive(totals, kChapterEpisodes.size(), kMaxChapterXP, "XP total of a chapter", "XP_Arr");
    // BuildChapterXP divides in whole numbers, so a remainder would put the last threshold below
    // the total: 1000 over 5 episodes gives 200 each, but 1001 would also end at 1000. Values of 0
    // or less are skipped because CheckPositive has already reported them.
    for (size_t i = 0; i < kChapterEpisodes.size() && i < totals.size(); ++i)
        if (totals[i] > 0 && totals[i] % kChapterEpisodes[i] != 0)
            problems.push_back({"XP_Arr[" + std::to_string(i) + "]",
                                std::to_string(totals[i]) + " is not a multiple of chapter " + std::to_string(i) +
                                    "'s " + std::to_string(kChapterEpisodes[i]) + " episodes"});
    return problems;
}

// Reads section.key into table when it is present, readable and passes check; otherwise the
// table keeps its default and the problems are added.
template <class T, class Check>
void ReadTable(const GameSettings& settings, const std::string& key, T& table, Check check,
               std::vector<TableProblem>& problems) {
    if (!settings.Has(kProgressTablesSection, key)) {
        problems.push_back({key, "is missing"});
        return;
    }
    std::string error;
    const std::optional<T> read = settings.Read<T>(kProgressTablesSection, key, error);
    if (!read) {
        problems.push_back({key, "has the wrong type: " + error});
        return;
    }
    // A table is taken whole or not at all: one bad entry keeps the default for the others too.
    std::vector<TableProblem> broken = check(*read);
    if (broken.empty()) table = *read;
    problems.insert(problems.end(), broken.begin(), broken.end());
}

}  // namespace

ProgressTablesRead ReadProgressTables(const GameSettings& settings) {
    ProgressTablesRead read;
    // Six gains are the minimum because the Level counter runs from 0 to 5.
    ReadTable(settings, "Level_Arr", read.tables.Level_Arr,
              [](const std::vector<int>& levels) { return CheckPositive(levels, 6, kMaxTapGain, "gain of a tap", "Level_Arr"); }, read.problems);
    ReadTable(settings, "XP_Arr", read.tables.XP_Arr, CheckXpTotals, read.problems);
    // Unlike the two tables, this flag may be missing without being reported; it then stays false.
    if (settings.Has(kProgressTablesSection, "IsTest")) {
        std::string error;
        if (auto isTest = settings.Read<bool>(kProgressTablesSection, "IsTest", error))
            read.tables.IsTest = *isTest;
        else
            read.problems.push_back({"IsTest", "has the wrong type: " + error});
    }
    return read;
}

ProgressTables LoadProgressTables(const GameSettings& settings, engine::Log& log) {
    ProgressTablesRead read = ReadProgressTables(settings);
    // One log line per problem, ending for example in "LocalDataManager.XP_Arr[1]: 0 must be
    // positive".
    for (const TableProblem& problem : read.problems)
        log.Error(settings.fileName() + ": " + kProgressTablesSection + "." + problem.key + ": " + problem.what);
    if (!read.problems.empty())
        log.Error(settings.fileName() + ": using the built-in value for each broken or missing one");
    return read.tables;
}

void ApplyProgressTables(LocalDataManager& manager, const ProgressTables& tables) {
    // Only the source tables are copied and ChapterXP_Arr is not rebuilt, so this has to run
    // before the manager's Start.
    manager.Level_Arr = tables.Level_Arr;
    manager.XP_Arr = tables.XP_Arr;
    manager.IsTest = tables.IsTest;
}

}  // namespace game
