// Replacing the store with an imported save survives the process being killed at any moment:
// the store afterwards is the old one or the new one, whole.
#include <gtest/gtest.h>
#include <unistd.h>

#include <random>

#include "game/saves/SaveFile.h"
#include "platform/prefs/PrefsLocation.h"
#include "platform/prefs/SqlitePrefs.h"
#include "tests/support/KillAfterReports.h"
#include "tests/support/TempDirectory.h"

namespace {

namespace fs = std::filesystem;

// Two saves of different sizes that share some keys, as an import onto an older game would.
engine::PrefsEntries SaveOf(int64_t generation) {
    engine::PrefsEntries entries;
    const int keys = generation % 2 == 0 ? 80 : 50;
    for (int i = 0; i < keys; ++i) entries["Picture_" + std::to_string(i) + "_Status"] = static_cast<int32_t>(generation);
    entries["PlayerData"] = "generation " + std::to_string(generation);
    return entries;
}

// The child: imports save first, first + 1, ... and reports each import once it returned.
template <class Report>
[[noreturn]] void ImportUntilKilled(const fs::path& file, int64_t first, const Report& report) {
    engine::Log log;
    log.AddHandler([](engine::LogLevel level, const std::string&) {
        if (level == engine::LogLevel::Error) _exit(2);
    });
    const auto store = platform::prefs::SqlitePrefs::Open(file, log);
    for (int64_t generation = first;; ++generation) {
        if (!game::ReplaceStore(*store, SaveOf(generation))) _exit(3);
        report(generation);
    }
}

TEST(SaveImportKill, AKilledImportLeavesTheOldStoreOrTheNewOneWhole) {
    testing_support::TempDirectory folder;
    const fs::path file = platform::prefs::PrefsFileIn(folder.path());
    std::mt19937 random(2112);
    std::uniform_int_distribution<int64_t> reportsBeforeKill(0, 40);
    int64_t next = 1;
    for (int round = 0; round < 25; ++round) {
        const auto importer = testing_support::KillAfterReports(
            reportsBeforeKill(random), next - 1, [&](const auto& report) { ImportUntilKilled(file, next, report); });
        ASSERT_TRUE(importer.killed) << "the importer stopped by itself in round " << round;
        const int64_t lastReported = importer.lastReported;

        engine::Log log;
        const auto store = platform::prefs::SqlitePrefs::Open(file, log);
        ASSERT_NE(store, nullptr);
        const engine::PrefsEntries held = store->Entries();
        const bool last = lastReported == 0 ? held.empty() : held == SaveOf(lastReported);
        const bool underWay = held == SaveOf(lastReported + 1);
        EXPECT_TRUE(last || underWay) << "round " << round << ": the store is neither save " << lastReported
                                      << " nor save " << lastReported + 1 << " whole (" << held.size() << " keys)";
        next = (underWay ? lastReported + 1 : lastReported) + 1;
    }
}

}  // namespace
