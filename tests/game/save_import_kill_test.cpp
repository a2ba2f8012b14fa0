// Replacing the store with an imported save survives the process being killed at any moment:
// the store afterwards is the old one or the new one, whole.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <random>

#include "game/saves/SaveFile.h"
#include "platform/prefs/PrefsLocation.h"
#include "platform/prefs/SqlitePrefs.h"
#include "tests/support/TempDirectory.h"

namespace {

namespace fs = std::filesystem;

// Two saves of different sizes that share some keys, as an import onto an older game would.
engine::PrefsEntries SaveOf(int generation) {
    // An even generation has 80 picture keys and an odd one 50, plus PlayerData. Going from save 2
    // (81 entries) to save 3 (51) must therefore delete Picture_50 to Picture_79 as well as
    // overwrite the rest. Every value carries its generation, so a mix of two saves equals
    // neither.
    engine::PrefsEntries entries;
    const int keys = generation % 2 == 0 ? 80 : 50;
    for (int i = 0; i < keys; ++i) entries["Picture_" + std::to_string(i) + "_Status"] = generation;
    entries["PlayerData"] = "generation " + std::to_string(generation);
    return entries;
}

// Runs in the forked child and has no normal end. A generation is reported only after ReplaceStore
// has returned true, so a number in the pipe means that save is finished. Leaving by _exit skips
// the destructors and the test runner's exit work that the child inherited from the parent.
[[noreturn]] void ImportUntilKilled(const fs::path& file, int first, int reportPipe) {
    engine::Log log;
    log.AddHandler([](engine::LogLevel level, const std::string&) {
        if (level == engine::LogLevel::Error) _exit(2);
    });
    const auto store = platform::prefs::SqlitePrefs::Open(file, log);
    for (int generation = first;; ++generation) {
        if (!game::ReplaceStore(*store, SaveOf(generation))) _exit(3);
        if (::write(reportPipe, &generation, sizeof generation) != sizeof generation) _exit(4);
    }
}

// Returns false at end of file or on an error. End of file comes only when no process holds the
// write end any more.
bool ReadReport(int reportPipe, int& generation) {
    auto* bytes = reinterpret_cast<char*>(&generation);
    size_t received = 0;
    // A read may deliver only part of the int, so the bytes are gathered until it is complete.
    while (received < sizeof generation) {
        const ssize_t count = ::read(reportPipe, bytes + received, sizeof generation - received);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return false;
        received += static_cast<size_t>(count);
    }
    return true;
}

TEST(SaveImportKill, AKilledImportLeavesTheOldStoreOrTheNewOneWhole) {
    testing_support::TempDirectory folder;
    const fs::path file = platform::prefs::PrefsFileIn(folder.path());
    std::mt19937 random(2112);
    std::uniform_int_distribution<int> reportsBeforeKill(0, 40);
    int next = 1;
    for (int round = 0; round < 25; ++round) {
        int reports[2];
        ASSERT_EQ(pipe(reports), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(reports[0]);
            ImportUntilKilled(file, next, reports[1]);
        }
        // With this copy left open, the draining loop after the kill would wait forever.
        close(reports[1]);
        // What the store holds before this round; 0 stands for the still empty store.
        int lastReported = next - 1;
        // A draw of 0 kills at once, perhaps before the child has opened the store.
        for (int count = reportsBeforeKill(random), generation = 0; count > 0 && ReadReport(reports[0], generation);
             --count)
            lastReported = generation;
        kill(child, SIGKILL);
        // Takes in the reports sent between the last read and the kill. Without them the store
        // could rightly be several saves ahead of lastReported.
        for (int generation = 0; ReadReport(reports[0], generation);) lastReported = generation;
        close(reports[0]);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the importer stopped by itself in round " << round;

        engine::Log log;
        const auto store = platform::prefs::SqlitePrefs::Open(file, log);
        ASSERT_NE(store, nullptr);
        const engine::PrefsEntries held = store->Entries();
        const bool last = lastReported == 0 ? held.empty() : held == SaveOf(lastReported);
        // The child may die after the replacement is complete but before its report. One save
        // ahead is the most possible, as the next import waits for that write.
        const bool underWay = held == SaveOf(lastReported + 1);
        EXPECT_TRUE(last || underWay) << "round " << round << ": the store is neither save " << lastReported
                                      << " nor save " << lastReported + 1 << " whole (" << held.size() << " keys)";
        // If 7 was reported last and the store holds 8, the next child starts at 9; if it holds 7,
        // at 8. So next - 1 is again what the store holds.
        next = (underWay ? lastReported + 1 : lastReported) + 1;
    }
}

}  // namespace
