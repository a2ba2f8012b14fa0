// The file store's write-ahead log stays small over a long session of single writes, and a
// checkpoint folds it into the store's own file.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>

#include "platform/prefs/PrefsLocation.h"
#include "platform/prefs/SqlitePrefs.h"
#include "tests/platform/PrefsTestSupport.h"

namespace {

namespace fs = std::filesystem;

// The integer stored under key in a store file read alone, without its log; -1 when absent.
int ReadWithoutLog(const fs::path& file, const std::string& key) {
    sqlite3* database = nullptr;
    int value = -1;
    if (sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* row = nullptr;
        sqlite3_prepare_v2(database, "SELECT value FROM prefs WHERE key = ?1", -1, &row, nullptr);
        sqlite3_bind_text(row, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(row) == SQLITE_ROW) value = sqlite3_column_int(row, 0);
        sqlite3_finalize(row);
    }
    sqlite3_close(database);
    return value;
}

TEST(SqlitePrefsLog, StaysSmallOverThousandsOfWritesAndACheckpointFoldsItIntoTheFile) {
    prefs_test::TempDirectory folder;
    prefs_test::RecordingLog log;
    const fs::path file = platform::prefs::PrefsFileIn(folder.path());
    auto store = platform::prefs::SqlitePrefs::Open(file, log.log);
    ASSERT_TRUE(store);
    const fs::path wal = file.string() + "-wal";
    uintmax_t largest = 0;
    for (int i = 0; i < 3000; ++i) {
        store->SetString("Key_" + std::to_string(i % 400), std::string(200, static_cast<char>('a' + i % 26)));
        std::error_code missing;
        const uintmax_t size = fs::file_size(wal, missing);
        if (!missing) largest = std::max(largest, size);
    }
    EXPECT_LE(largest, 512u * 1024) << "the log is folded in every few dozen pages";

    store->SetInt("Last", 7);
    store->BeginBatch();
    store->SetInt("InBatch", 1);
    store->Checkpoint();  // a batch is never cut by a checkpoint
    store->EndBatch();
    store->Checkpoint();
    const fs::path alone = folder.path() / "alone" / "prefs.sqlite3";
    fs::create_directories(alone.parent_path());
    fs::copy_file(file, alone);
    EXPECT_EQ(ReadWithoutLog(alone, "Last"), 7);
    EXPECT_EQ(ReadWithoutLog(alone, "InBatch"), 1);
    EXPECT_EQ(store->GetInt("InBatch"), 1);
}

}  // namespace
