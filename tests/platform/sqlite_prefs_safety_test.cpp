// The file store against what players and their machines do to it: batches cut off by a crash,
// values of kinds it never writes, a file it may not write, a log left without its database.
#include <gtest/gtest.h>
#include <pwd.h>
#include <sqlite3.h>
#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/prefs/PrefsLocation.h"
#include "platform/prefs/SqlitePrefs.h"
#include "tests/platform/PrefsTestSupport.h"

namespace {

namespace fs = std::filesystem;
using prefs_test::ReadFile;
using prefs_test::RecordingLog;
using prefs_test::RunSql;
using prefs_test::TempDirectory;
using prefs_test::WriteFile;

// Gives null when the store cannot be opened; the reason is then in log.errors.
std::unique_ptr<platform::prefs::SqlitePrefs> OpenIn(const TempDirectory& folder, RecordingLog& log) {
    return platform::prefs::SqlitePrefs::Open(platform::prefs::PrefsFileIn(folder.path()), log.log);
}

// Runs body in a child process and gives its exit status; the child dies without cleaning up.
template <class Body>
int InChild(Body body) {
    // The body works on a copy of this process, so a gtest failure recorded there would not reach
    // the parent. Bodies therefore answer with a status number, which the caller checks and
    // explains.
    const pid_t child = fork();
    if (child == 0) _exit(body());
    int status = 0;
    waitpid(child, &status, 0);
    // A child ended by a signal gives -1, which matches none of the statuses the tests expect.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(SqlitePrefsBatch, CommitsEverythingTogetherOrNothingThroughACrash) {
    TempDirectory folder;
    RecordingLog log;
    // The store is a temporary, so this starting value is committed and the file closed before a
    // child is started.
    OpenIn(folder, log)->SetInt("Diary_Status_0", 0);

    // Killed inside a batch: none of its writes remain, nested batches included.
    EXPECT_EQ(InChild([&] {
                  RecordingLog childLog;
                  auto store = OpenIn(folder, childLog);
                  store->BeginBatch();
                  store->SetString("PlayerData", "{\"FirstStatus\":2}");
                  store->BeginBatch();
                  store->SetInt("Diary_Status_0", 1);
                  // Ends the nested batch alone. The outer one is still open, so this must not
                  // commit anything yet.
                  store->EndBatch();
                  // Leaves without running destructors, so the store is not closed and the outer
                  // batch never ends. The 7 shows that the child got this far.
                  _exit(7);
                  // Never reached; it gives the lambda its int return type.
                  return 0;
              }),
              7);
    auto store = OpenIn(folder, log);
    EXPECT_EQ(store->GetString("PlayerData"), "");
    EXPECT_EQ(store->GetInt("Diary_Status_0"), 0);

    // Killed right after the outermost batch ended: all of them remain.
    EXPECT_EQ(InChild([&] {
                  RecordingLog childLog;
                  auto child = OpenIn(folder, childLog);
                  // Declared after child and so destroyed before it: the batch ends while the
                  // store is still open.
                  const engine::PrefsBatch batch(*child);
                  child->SetString("PlayerData", "{\"FirstStatus\":2}");
                  child->SetInt("Diary_Status_0", 1);
                  return 0;
              }),
              0);
    store = OpenIn(folder, log);
    EXPECT_EQ(store->GetString("PlayerData"), "{\"FirstStatus\":2}");
    EXPECT_EQ(store->GetInt("Diary_Status_0"), 1);
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
    EXPECT_EQ(store->FirstWriteFailure(), "");
}

TEST(SqlitePrefsWrite, AFailedWriteIsLoggedAndRemembered) {
    TempDirectory folder;
    // A child whose files may not grow (as on a full disk) writes a long text.
    const int status = InChild([&] {
        RecordingLog log;
        auto store = OpenIn(folder, log);
        // Written before the limit is set, so the store already exists and the long text is the
        // write that fails.
        store->SetInt("Idle", 1);
        // Growing a file past the limit raises SIGXFSZ, which ends the process by default. Once
        // the signal is ignored, the write fails with an error that the store can handle.
        signal(SIGXFSZ, SIG_IGN);
        // 64 KiB, or 65536 bytes, is a sixteenth of the 1048576-byte text written below.
        const rlimit limit{64 * 1024, 64 * 1024};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 10;
        store->SetString("PlayerData", std::string(1 << 20, 'x'));
        if (store->FirstWriteFailure().find("cannot write \"PlayerData\"") == std::string::npos) return 11;
        if (log.errors.empty() || log.errors[0].find("cannot write \"PlayerData\"") == std::string::npos) return 12;
        store->SetInt("Run", 1);  // play goes on; the first failure is the one remembered
        return store->FirstWriteFailure().find("PlayerData") != std::string::npos ? 0 : 13;
    });
    EXPECT_EQ(status, 0) << "10: no file size limit, 11: not remembered, 12: not logged, 13: replaced";
}

TEST(SqlitePrefsOpen, AStoreThatCannotBeOpenedUnderAFileSizeLimitSaysSo) {
    TempDirectory folder;
    const int status = InChild([&] {
        signal(SIGXFSZ, SIG_IGN);
        // Set before the store is opened, unlike in the write tests, so that creating the store is
        // what runs into the limit.
        const rlimit limit{4096, 4096};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 10;
        RecordingLog log;
        if (OpenIn(folder, log) != nullptr) return 11;
        // SQLite's own message is just "disk I/O error"; "File too large" is the system's text for
        // the error behind it, and the log line must carry both.
        return log.errors.size() == 1 && log.errors[0].find("disk I/O error: File too large") != std::string::npos ? 0
                                                                                                              : 12;
    });
    EXPECT_EQ(status, 0) << "10: no file size limit, 11: opened, 12: SQLite's message alone";
}

TEST(SqlitePrefsBatch, AWriteThatFailsDropsTheWholeBatch) {
    TempDirectory folder;
    RecordingLog log;
    OpenIn(folder, log)->SetInt("Diary_Status_0", 0);
    // As on a full disk: the batch's long text cannot be written, its other writes could.
    const int status = InChild([&] {
        RecordingLog childLog;
        auto store = OpenIn(folder, childLog);
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{64 * 1024, 64 * 1024};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 10;
        {
            const engine::PrefsBatch batch(*store);
            store->SetInt("Diary_Status_0", 1);
            // 8 MiB against a limit of 64 KiB. It stands between two small writes, so the test
            // covers what came before the failure as well as what comes after.
            store->SetString("PlayerData", std::string(8 << 20, 'x'));
            // SQLite may roll a transaction back by itself when a write fails. A later write of
            // the same batch must not then be committed on its own.
            store->SetInt("Picture_Status_0", 1);
        }
        // Asked after the block has ended the batch, so a failure that shows up at the commit is
        // counted too.
        return store->FirstWriteFailure().empty() ? 11 : 0;
    });
    ASSERT_EQ(status, 0) << "10: no file size limit, 11: the failure was not remembered";
    auto store = OpenIn(folder, log);
    EXPECT_EQ(store->GetInt("Diary_Status_0"), 0);
    // KindOf tells a missing key from a stored 0, while GetInt gives 0 for both.
    EXPECT_EQ(store->KindOf("Picture_Status_0"), engine::PrefsKind::Absent);
    EXPECT_EQ(store->KindOf("PlayerData"), engine::PrefsKind::Absent);
}

TEST(SqlitePrefsKinds, ValuesOfOtherKindsAreToldApartAndMovedUntouched) {
    TempDirectory folder;
    RecordingLog log;
    const fs::path file = platform::prefs::PrefsFileIn(folder.path());
    OpenIn(folder, log)->SetInt("Idle", 1);
    // The value column is declared ANY in a STRICT table, so SQLite stores each value with the
    // type it is written in here.
    RunSql(file, "INSERT INTO prefs VALUES('blob', x'00FF'), ('real', 2.5), ('text', 'a'), ('int', 3)");

    auto store = OpenIn(folder, log);
    const std::pair<const char*, engine::PrefsKind> kinds[] = {
        {"blob", engine::PrefsKind::Other},    {"real", engine::PrefsKind::Other},
        {"text", engine::PrefsKind::String},   {"int", engine::PrefsKind::Integer},
        {"none", engine::PrefsKind::Absent},
    };
    for (const auto& [key, kind] : kinds) EXPECT_EQ(store->KindOf(key), kind) << key;

    // The target already has a value, so the move below must replace it and not fail on the
    // duplicate key.
    store->SetString("kept", "an older value");
    store->MoveValue("blob", "kept");
    store->MoveValue("real", "real.kept");
    EXPECT_EQ(store->KindOf("blob"), engine::PrefsKind::Absent);
    EXPECT_EQ(store->KindOf("kept"), engine::PrefsKind::Other);
    // Closes the store so that the rows are read back by a separate connection, past the store's
    // own conversions.
    store.reset();
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
    sqlite3_stmt* row = nullptr;
    sqlite3_prepare_v2(database, "SELECT hex(value) || typeof(value) FROM prefs WHERE key IN ('kept', 'real.kept') ORDER BY key", -1, &row, nullptr);
    std::vector<std::string> kept;
    while (sqlite3_step(row) == SQLITE_ROW) kept.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(row, 0)));
    sqlite3_finalize(row);
    sqlite3_close(database);
    // hex() turns a number into text first: 2.5 becomes the characters "2.5", which are 32 2E 35.
    // The blob keeps its bytes 00 FF, and typeof shows that neither value changed its type on the
    // way.
    EXPECT_EQ(kept, (std::vector<std::string>{"00FFblob", "322E35real"}));
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

TEST(SqlitePrefsKinds, AnIntegerBeyond32BitsIsABadValueReadAsTheDefault) {
    TempDirectory folder;
    RecordingLog log;
    const fs::path file = platform::prefs::PrefsFileIn(folder.path());
    OpenIn(folder, log)->SetInt("Idle", 1);
    // Cut down to 32 bits, the first three would read as 1, 1 and -1, which look like ordinary
    // values: 4294967297 is 2^32 + 1 and -4294967295 is -2^32 + 1. Low and High are the exact ends
    // of the range and must still be read.
    RunSql(file, "INSERT INTO prefs VALUES('IsAllEnd', 4294967297), ('Picture_7_Status', -4294967295),"
                 " ('Interstitial_Num', 9223372036854775807), ('Low', -2147483648), ('High', 2147483647)");

    auto store = OpenIn(folder, log);
    const std::pair<const char*, const char*> tooWide[] = {
        {"IsAllEnd", "4294967297"}, {"Picture_7_Status", "-4294967295"}, {"Interstitial_Num", "9223372036854775807"}};
    for (const auto& [key, stored] : tooWide) {
        // Cleared for each key, so the count of one below belongs to this read alone.
        log.errors.clear();
        EXPECT_EQ(store->GetInt(key), 0) << key;
        ASSERT_EQ(log.errors.size(), 1u) << key;
        EXPECT_NE(log.errors[0].find('"' + std::string(key) + "\" holds " + stored), std::string::npos) << log.errors[0];
    }
    log.errors.clear();
    EXPECT_EQ(store->GetInt("Low"), INT32_MIN);
    EXPECT_EQ(store->GetInt("High"), INT32_MAX);
    const platform::prefs::PrefsEntries entries = store->Entries();
    // A value that is too wide stays in the list as the default 0; its key is not left out.
    EXPECT_EQ(entries.at("IsAllEnd"), platform::prefs::PrefsValue(0));
    EXPECT_EQ(entries.at("High"), platform::prefs::PrefsValue(INT32_MAX));
    // The three wide values were each reported once by Entries. Low and High add nothing, whether
    // read or listed.
    EXPECT_EQ(log.errors.size(), 3u) << "each value is reported again when listed";
}

TEST(SqlitePrefsOpen, ReadOnlyFileIsFoundAtOnceAndLeftAlone) {
    TempDirectory folder;
    RecordingLog log;
    const fs::path file = platform::prefs::PrefsFileIn(folder.path());
    OpenIn(folder, log)->SetInt("Idle", 1);
    const std::string bytes = ReadFile(file);
    chmod(file.c_str(), 0444);
    // The folder is open to everybody, so the file's own mode is the one thing in the way.
    chmod(folder.path().c_str(), 0777);
    // The owner of the file may still write it as root does: try as somebody else then.
    const passwd* nobody = getpwnam("nobody");
    // The other user is needed just when the test runs as root, whom file modes do not stop.
    ASSERT_TRUE(geteuid() != 0 || nobody);
    const int status = InChild([&] {
        // The group goes first, because a process that has given up root may no longer change it.
        if (geteuid() == 0 && (setgid(nobody->pw_gid) != 0 || setuid(nobody->pw_uid) != 0)) return 10;
        // Some sandboxes keep the temporary folder's ancestors closed to other users.
        if (access(folder.path().c_str(), W_OK | X_OK) != 0) return 14;
        RecordingLog childLog;
        if (OpenIn(folder, childLog) != nullptr) return 11;
        if (childLog.errors.size() != 1) return 12;
        const std::string& line = childLog.errors[0];
        return line.find('"' + file.string() + '"') != std::string::npos && line.find("read-only") != std::string::npos ? 0 : 13;
    });
    // The skip has to be declared in the parent; the child can just report 14.
    if (status == 14) GTEST_SKIP() << "user nobody cannot reach " << folder.path() << " here";
    EXPECT_EQ(status, 0) << "10: cannot become nobody, 11: opened, 12: not one error line, 13: the line lacks file or reason";
    EXPECT_EQ(ReadFile(file), bytes);
}

TEST(SqlitePrefsOpen, AWritableStoreInAFolderThatCannotBeWrittenSaysWhatToDo) {
    TempDirectory folder;
    const fs::path file = platform::prefs::PrefsFileIn(folder.path());
    { RecordingLog log; OpenIn(folder, log)->SetInt("Idle", 1); }
    chmod(file.c_str(), 0666);
    // The file may be written but nothing can be created beside it, and SQLite needs to make its
    // log and index there.
    chmod(folder.path().c_str(), 0555);
    const passwd* nobody = getpwnam("nobody");
    ASSERT_TRUE(geteuid() != 0 || nobody);
    const int status = InChild([&] {
        if (geteuid() == 0 && (setgid(nobody->pw_gid) != 0 || setuid(nobody->pw_uid) != 0)) return 10;
        // Asks for reading and entering only, since being unable to write to the folder is the
        // point of this test.
        if (access(folder.path().c_str(), R_OK | X_OK) != 0) return 14;
        RecordingLog childLog;
        if (OpenIn(folder, childLog) != nullptr) return 11;
        if (childLog.errors.size() != 1) return 12;
        return childLog.errors[0].find("the folder \"" + folder.path().string() + "\" cannot be written") !=
                       std::string::npos
                   ? 0
                   : 13;
    });
    // Done before the results are looked at, so that after a skip or a failure too the folder's
    // contents can be removed.
    chmod(folder.path().c_str(), 0755);
    if (status == 14) GTEST_SKIP() << "user nobody cannot reach " << folder.path() << " here";
    EXPECT_EQ(status, 0) << "10: cannot become nobody, 11: opened, 12: not one error line, 13: no advice";
}

// Writes to the file until its file system has no room left.
void FillTheDisk(const fs::path& file) {
    const int out = open(file.c_str(), O_WRONLY | O_CREAT, 0644);
    const std::string block(4096, 'x');
    // A partly written block counts as progress and the loop tries again; it ends when write gives
    // 0 or -1. The file system must be a small one, or this fills the real disk.
    while (write(out, block.data(), block.size()) > 0) {
    }
    close(out);
}

// The disk is a small file system of its own, mounted over the folder in a child's own mount
// namespace (nothing outside sees it) and filled to its last block.
TEST(SqlitePrefsOpen, AFullDiskAtStartSaysToFreeSomeSpaceAndLosesNothing) {
    for (const bool storeExists : {false, true}) {
        TempDirectory folder;
        const int status = InChild([&] {
            // The order matters: first a mount namespace of its own, then all mounts made private
            // so that nothing spreads back to the parent, and last the 256 KiB file system. Status
            // 20 stands for a refusal of any of the three, which needs privileges.
            if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
                mount("tmpfs", folder.path().c_str(), "tmpfs", 0, "size=256k") != 0)
                return 20;
            if (storeExists) {
                RecordingLog log;
                // Written after the mount, which hides whatever the folder held before, and while
                // there is still room.
                OpenIn(folder, log)->SetInt("Idle", 1);
            }
            FillTheDisk(folder.path() / "filler");
            RecordingLog full;
            if (OpenIn(folder, full) != nullptr) return 11;
            if (full.errors.size() != 1) return 12;
            if (full.errors[0].find("(the disk is full: free some space on it and start the game again)") ==
                std::string::npos)
                return 13;
            // With the filler gone the same file must open without an error, and Idle must be 1 if
            // it was stored before and 0 if not.
            fs::remove(folder.path() / "filler");
            RecordingLog freed;
            const auto store = OpenIn(folder, freed);
            if (!store || !freed.errors.empty()) return 14;
            return store->GetInt("Idle") == (storeExists ? 1 : 0) ? 0 : 15;
        });
        if (status == 20) GTEST_SKIP() << "no file system of its own can be mounted here";
        EXPECT_EQ(status, 0) << (storeExists ? "a store from before: " : "no store yet: ")
                             << "11: opened, 12: not one error line, 13: no advice, 14: not opened once there is room, "
                                "15: a write lost";
    }
}

TEST(SqlitePrefsOpen, LogLeftBesideAMissingOrEmptyFileIsKeptAside) {
    for (const bool emptyFile : {false, true}) {
        TempDirectory folder;
        RecordingLog log;
        const fs::path file = platform::prefs::PrefsFileIn(folder.path());
        const fs::path wal = fs::path(file) += "-wal";
        // SQLite takes a "-wal" file beside a database for that database's own log, so this one
        // has to be out of the way before a new store is made under the name.
        WriteFile(wal, "frames of a store whose file went missing");
        if (emptyFile) WriteFile(file, "");

        auto store = OpenIn(folder, log);
        ASSERT_NE(store, nullptr);
        store->SetInt("Idle", 1);
        EXPECT_EQ(ReadFile(fs::path(file) += ".unreadable-1-wal"), "frames of a store whose file went missing");
        // The log gets the kept store's name plus "-wal" in both rounds, but a kept main file
        // exists only when there was an empty one to move. An empty file without a log, by
        // contrast, is simply turned into a store.
        EXPECT_EQ(fs::exists(fs::path(file) += ".unreadable-1"), emptyFile);
        ASSERT_EQ(log.errors.size(), 1u);
        EXPECT_NE(log.errors[0].find("write-ahead log \"" + wal.string() + "\"; kept them as \"" + file.string() +
                                     ".unreadable-1\""),
                  std::string::npos)
            << log.errors[0];
    }
}

}  // namespace
