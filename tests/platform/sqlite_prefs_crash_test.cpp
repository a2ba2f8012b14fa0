// Every write the store has returned from survives the process being killed at any moment.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <random>

#include "platform/prefs/PrefsLocation.h"
#include "platform/prefs/SqlitePrefs.h"
#include "tests/platform/PrefsTestSupport.h"

namespace {

namespace fs = std::filesystem;

// Write n goes to one of a few keys, so most writes replace a value; odd keys hold texts.
constexpr int64_t kKeys = 16;

std::string KeyOf(int64_t write) { return "Key_" + std::to_string(write % kKeys); }
bool IsTextWrite(int64_t write) { return write % 2 == 1; }
std::string TextOf(int64_t write) { return "第" + std::to_string(write) + "次"; }

// The child: makes writes first, first + 1, ... and reports each one on the pipe once it returned.
[[noreturn]] void WriteUntilKilled(const fs::path& file, int64_t first, int reportPipe) {
    engine::Log log;
    log.AddHandler([](engine::LogLevel level, const std::string&) {
        if (level == engine::LogLevel::Error) _exit(2);
    });
    const auto store = platform::prefs::SqlitePrefs::Open(file, log);
    for (int64_t write = first;; ++write) {
        if (IsTextWrite(write)) store->SetString(KeyOf(write), TextOf(write));
        else store->SetInt(KeyOf(write), static_cast<int32_t>(write));
        if (::write(reportPipe, &write, sizeof write) != sizeof write) _exit(3);
    }
}

// Reads one report; false at the end of the pipe.
bool ReadReport(int reportPipe, int64_t& write) {
    auto* bytes = reinterpret_cast<char*>(&write);
    size_t received = 0;
    while (received < sizeof write) {
        const ssize_t count = ::read(reportPipe, bytes + received, sizeof write - received);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return false;
        received += static_cast<size_t>(count);
    }
    return true;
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
        int reports[2];
        ASSERT_EQ(pipe(reports), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(reports[0]);
            WriteUntilKilled(file, next, reports[1]);
        }
        close(reports[1]);

        int64_t lastReported = next - 1;
        for (int64_t count = reportsBeforeKill(random), write = 0;
             count > 0 && ReadReport(reports[0], write); --count) {
            lastReported = write;
        }
        kill(child, SIGKILL);
        // Writes reported after the count, before the kill landed, count as well.
        for (int64_t write = 0; ReadReport(reports[0], write);) lastReported = write;
        close(reports[0]);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the writer stopped by itself in round " << round;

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
