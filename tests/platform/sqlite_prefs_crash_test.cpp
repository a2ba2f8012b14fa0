// Every write the store has returned from survives the process being killed at any moment.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <random>

#include "platform/prefs/PrefsLocation.h"
#include "platform/prefs/SqlitePrefs.h"
#include "tests/platform/PrefsTestSupport.h"
#include "tests/support/KillAfterReports.h"

namespace {

namespace fs = std::filesystem;

// Write n goes to one of a few keys, so most writes replace a value; odd keys hold texts.
constexpr int64_t kKeys = 16;

std::string KeyOf(int64_t write) { return "Key_" + std::to_string(write % kKeys); }
bool IsTextWrite(int64_t write) { return write % 2 == 1; }
std::string TextOf(int64_t write) { return "第" + std::to_string(write) + "次"; }

// The child: makes writes first, first + 1, ... and reports each one once it returned.
template <class Report>
[[noreturn]] void WriteUntilKilled(const fs::path& file, int64_t first, const Report& report) {
    engine::Log log;
    log.AddHandler([](engine::LogLevel level, const std::string&) {
        if (level == engine::LogLevel::Error) _exit(2);
    });
    const auto store = platform::prefs::SqlitePrefs::Open(file, log);
    for (int64_t write = first;; ++write) {
        if (IsTextWrite(write)) store->SetString(KeyOf(write), TextOf(write));
        else store->SetInt(KeyOf(write), static_cast<int32_t>(write));
        report(write);
    }
}

bool Holds(engine::IPrefs& store, int64_t write) {
    return IsTextWrite(write) ? store.GetString(KeyOf(write)) == TextOf(write)
                              : store.GetInt(KeyOf(write)) == write;
}

TEST(SqlitePrefsCrash, KeepsEveryReturnedWriteWhenKilled) {
    prefs_test::TempDirectory folder;
    const fs::path file = platform::prefs::PrefsFileIn(folder.path());
    std::mt19937 random(1234);
    std::uniform_int_distribution<int64_t> reportsBeforeKill(1, 1500);
    int64_t next = 1;
    for (int round = 0; round < 12; ++round) {
        const auto writer = testing_support::KillAfterReports(
            reportsBeforeKill(random), next - 1, [&](const auto& report) { WriteUntilKilled(file, next, report); });
        ASSERT_TRUE(writer.killed) << "the writer stopped by itself in round " << round;
        const int64_t lastReported = writer.lastReported;

        prefs_test::RecordingLog log;
        const auto store = platform::prefs::SqlitePrefs::Open(file, log.log);
        ASSERT_NE(store, nullptr);
        EXPECT_TRUE(log.errors.empty()) << log.errors.front();
        // Each key holds its last reported write, or the next write to it if that one was under
        // way when the kill came and had already committed.
        const int64_t underWay = lastReported + 1;
        for (int64_t write = std::max<int64_t>(1, underWay - kKeys); write < underWay; ++write) {
            const bool replacedByUnderWay = write + kKeys == underWay && Holds(*store, underWay);
            EXPECT_TRUE(Holds(*store, write) || replacedByUnderWay)
                << "round " << round << ": " << KeyOf(write) << " lost write " << write;
        }
        next = underWay;
    }
}

}  // namespace
