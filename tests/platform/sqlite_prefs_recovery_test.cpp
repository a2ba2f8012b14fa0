// A file the store cannot use is kept, byte for byte, under a new name; a fresh store replaces it.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <map>

#include "platform/prefs/PrefsLocation.h"
#include "platform/prefs/SqlitePrefs.h"
#include "tests/platform/PrefsTestSupport.h"

namespace {

namespace fs = std::filesystem;
using prefs_test::ReadFile;
using prefs_test::RunSql;
using prefs_test::RecordingLog;
using prefs_test::TempDirectory;
using prefs_test::WriteFile;

const std::string kStoreName = "prefs.sqlite3";

// Where the store's file, or one of its companions, is kept after the first move aside.
fs::path KeptNameOf(const fs::path& name) {
    // Puts the number between the store's name and the companion's suffix: "prefs.sqlite3-wal"
    // becomes "prefs.sqlite3.unreadable-1-wal". The name must begin with kStoreName, as its first
    // characters are cut off unchecked.
    return "prefs.sqlite3.unreadable-1" + name.string().substr(kStoreName.size());
}

// The bytes of each file in folder, by name. Folders read as empty, and so do shared-memory
// indexes, which SQLite rebuilds whenever it opens a database.
std::map<fs::path, std::string> FilesIn(const fs::path& folder) {
    std::map<fs::path, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const bool keepsData = entry.is_regular_file() && !entry.path().string().ends_with("-shm");
        // Entries whose content is not compared still get a place in the map, so tests can count
        // them and notice ones that should not be there.
        files[entry.path().filename()] = keepsData ? ReadFile(entry.path()) : "";
    }
    return files;
}

// One way to spoil the store's file. make builds it at the given path, with any companions, before
// the store is opened; reason is a piece of the error line expected, so it may stop short of
// details such as the application id.
struct BadFileCase {
    const char* name;
    std::function<void(const fs::path& file)> make;
    const char* reason;
};

// A store of ours whose prefs table is replaced by what sql makes.
void MakeOurStoreWithTable(const fs::path& file, const std::string& sql) {
    { RecordingLog log; platform::prefs::SqlitePrefs::Open(file, log.log)->SetInt("Idle", 1); }
    // The store above is a temporary and has closed by now, so the SQL works on a finished file.
    // Dropping the table leaves the application id in place, which is why these cases get past
    // that check and fail on the table itself.
    RunSql(file, ("DROP TABLE prefs;" + sql).c_str());
}

const BadFileCase kBadFiles[] = {
    {"PlainText", [](const fs::path& file) { WriteFile(file, "PlayerData={\"XP\":3}\n"); },
     "file is not a database"},
    {"PlainTextWithJournalFiles",
     [](const fs::path& file) {
         WriteFile(file, "not a database, though long enough to look like one at first");
         // += appends to the name without a separator, unlike /, and changes a temporary copy, so
         // file keeps its value for the next line.
         WriteFile(fs::path(file) += "-wal", "log bytes");
         WriteFile(fs::path(file) += "-shm", "index bytes");
     },
     "file is not a database"},
    {"OtherProgramsDatabase",
     [](const fs::path& file) {
         RunSql(file, "CREATE TABLE scores(name TEXT, points INTEGER);"
                      "INSERT INTO scores VALUES('a', 1);");
     },
     "not a bunnytap preference store (application id 0)"},
    {"OtherProgramsPrefsTable",
     [](const fs::path& file) {
         // The table has the right name here, so the application id alone must be enough to refuse
         // the file.
         RunSql(file, "PRAGMA application_id = 7; CREATE TABLE prefs(key TEXT, value);");
     },
     "not a bunnytap preference store (application id 7)"},
    {"OneByte", [](const fs::path& file) { WriteFile(file, "x"); }, "not a bunnytap preference store"},
    {"PrefsTableWithRenamedColumns",
     [](const fs::path& file) { MakeOurStoreWithTable(file, "CREATE TABLE prefs(name TEXT PRIMARY KEY, val ANY)"); },
     "the prefs table is not the one this game makes"},
    {"PrefsTableWithoutAPrimaryKeyAndDuplicateKeys",
     [](const fs::path& file) {
         // Without a primary key the table accepts 'Idle' twice, and a read of that key would have
         // two answers.
         MakeOurStoreWithTable(file, "CREATE TABLE prefs(key TEXT, value ANY);"
                                     "INSERT INTO prefs VALUES('Idle', 1), ('Idle', 2)");
     },
     "the prefs table is not the one this game makes"},
    {"PrefsTableWithAnExtraRequiredColumn",
     [](const fs::path& file) {
         // The extra column is NOT NULL and has no default, so an insert that names just key and
         // value would fail.
         MakeOurStoreWithTable(file, "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value ANY NOT NULL,"
                                     " stamp INTEGER NOT NULL) STRICT, WITHOUT ROWID");
     },
     "the prefs table is not the one this game makes"},
    {"PrefsTableWithATrigger",
     [](const fs::path& file) {
         // The table is one the store accepts; what must be caught is the trigger beside it, which
         // would abort each insert of a preference.
         MakeOurStoreWithTable(file, "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value ANY NOT NULL)"
                                     " STRICT, WITHOUT ROWID;"
                                     "CREATE TRIGGER refuse BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'no'); END");
     },
     "the store holds more than the prefs table"},
    {"OurStoreWithoutItsTable",
     [](const fs::path& file) {
         { RecordingLog log; platform::prefs::SqlitePrefs::Open(file, log.log)->SetInt("Idle", 1); }
         RunSql(file, "DROP TABLE prefs; CREATE TABLE other(x);");
     },
     "the prefs table is missing"},
};

class UnreadableStore : public testing::TestWithParam<BadFileCase> {};

// Compares the folder before and after opening: what was there must be found again under the kept
// names, and what is left over after matching counts as a failure.
TEST_P(UnreadableStore, IsMovedAsideAndAFreshStoreStarted) {
    const BadFileCase& c = GetParam();
    TempDirectory folder;
    const fs::path file = platform::prefs::PrefsFileIn(folder.path());
    c.make(file);
    const std::map<fs::path, std::string> before = FilesIn(folder.path());
    RecordingLog log;
    {
        // The block closes the store before the folder is listed again. SQLite then folds in and
        // deletes the new store's -wal and -shm files, which would otherwise be reported below as
        // having appeared.
        const auto store = platform::prefs::SqlitePrefs::Open(file, log.log);
        ASSERT_NE(store, nullptr);
        // Several of the spoiled files hold or once held Idle = 1, so 0 shows that nothing was
        // carried over into the fresh store.
        EXPECT_EQ(store->GetInt("Idle"), 0);
        store->SetInt("Run", 1);
    }
    ASSERT_EQ(log.errors.size(), 1u);
    const std::string& line = log.errors[0];
    // The quotes are part of the search: without the closing one, the kept name, which begins with
    // the same path, would match as well.
    EXPECT_NE(line.find('"' + file.string() + '"'), std::string::npos) << line;
    EXPECT_NE(line.find('"' + file.string() + ".unreadable-1\""), std::string::npos) << line;
    EXPECT_NE(line.find(c.reason), std::string::npos) << line;

    // Every file is kept under the new name with its bytes. Opening may have left an empty log
    // and an index beside the kept file, and nothing else.
    std::map<fs::path, std::string> after = FilesIn(folder.path());
    after.erase(kStoreName);
    for (const auto& [name, bytes] : before) {
        const auto kept = after.find(KeptNameOf(name));
        ASSERT_NE(kept, after.end()) << KeptNameOf(name);
        EXPECT_TRUE(kept->second == bytes) << kept->first << " changed";
        // Matched files leave the map, so a log that was there before is gone from it by the time
        // the leftovers are examined.
        after.erase(kept);
    }
    after.erase(KeptNameOf(kStoreName + "-shm"));
    // Just an empty added log is excused; one with bytes in it stays in the map and fails the
    // test.
    if (const auto addedLog = after.find(KeptNameOf(kStoreName + "-wal"));
        addedLog != after.end() && addedLog->second.empty()) {
        after.erase(addedLog);
    }
    for (const auto& [name, bytes] : after) ADD_FAILURE() << name << " appeared";

    log.errors.clear();
    // A second opening shows that the fresh store was saved under the original name and is now
    // accepted without an error.
    EXPECT_EQ(platform::prefs::SqlitePrefs::Open(file, log.log)->GetInt("Run"), 1);
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

INSTANTIATE_TEST_SUITE_P(SqlitePrefs, UnreadableStore, testing::ValuesIn(kBadFiles),
                         prefs_test::CaseName<BadFileCase>);

TEST(SqlitePrefsRecovery, KeepsEarlierUnreadableFilesAndTakesTheFirstFreeName) {
    TempDirectory folder;
    const fs::path file = platform::prefs::PrefsFileIn(folder.path());
    WriteFile(fs::path(file) += ".unreadable-1", "first");
    // Only the companion of number 2 exists, yet the number counts as taken. If the third file
    // were moved to ".unreadable-2", SQLite would take this log for its own.
    WriteFile(fs::path(file) += ".unreadable-2-wal", "companion of the second");
    WriteFile(file, "third");

    RecordingLog log;
    ASSERT_NE(platform::prefs::SqlitePrefs::Open(file, log.log), nullptr);
    EXPECT_EQ(ReadFile(fs::path(file) += ".unreadable-1"), "first");
    EXPECT_EQ(ReadFile(fs::path(file) += ".unreadable-2-wal"), "companion of the second");
    EXPECT_FALSE(fs::exists(fs::path(file) += ".unreadable-2"));
    EXPECT_EQ(ReadFile(fs::path(file) += ".unreadable-3"), "third");
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find(".unreadable-3\""), std::string::npos) << log.errors[0];
}

TEST(SqlitePrefsRecovery, EmptyFileBecomesAStoreWithoutComplaint) {
    TempDirectory folder;
    const fs::path file = folder.path() / "new" / "prefs.sqlite3";
    fs::create_directories(file.parent_path());
    WriteFile(file, "");

    RecordingLog log;
    // This temporary store closes at the end of the statement, before the next line opens the file
    // again.
    platform::prefs::SqlitePrefs::Open(file, log.log)->SetString("PlayerData", "{}");
    EXPECT_EQ(platform::prefs::SqlitePrefs::Open(file, log.log)->GetString("PlayerData"), "{}");
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
    // One entry means that no kept copy was made of the empty file and that closing left no log or
    // index behind.
    EXPECT_EQ(FilesIn(file.parent_path()).size(), 1u);
}

// Another database's write-ahead log beside an intact store: the log is to blame and is kept aside;
// the store goes on with what it held.
TEST(SqlitePrefsRecovery, AForeignWriteAheadLogIsKeptAsideAndTheStoreKept) {
    TempDirectory folder;
    const fs::path file = platform::prefs::PrefsFileIn(folder.path());
    const fs::path wal = fs::path(file) += "-wal";
    { RecordingLog log; platform::prefs::SqlitePrefs::Open(file, log.log)->SetInt("Idle", 7); }
    const fs::path other = folder.path() / "other.db";
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(other.c_str(), &database), SQLITE_OK);
    // Switching automatic checkpoints off keeps the table and its rows in the log, so there are
    // real frames to copy.
    ASSERT_EQ(sqlite3_exec(database, "PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0;"
                                     "CREATE TABLE t(x); INSERT INTO t VALUES (1), (2);",
                           nullptr, nullptr, nullptr), SQLITE_OK);
    // The copy is made while the other database is open, because closing its last connection would
    // fold the log in and delete it.
    fs::copy_file(fs::path(other) += "-wal", wal);
    sqlite3_close(database);
    // Read before the store is opened, since opening it moves this log away.
    const std::string foreign = ReadFile(wal);

    RecordingLog log;
    const auto store = platform::prefs::SqlitePrefs::Open(file, log.log);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetInt("Idle"), 7);
    // A log kept by itself gets the number after "-wal", giving "prefs.sqlite3-wal.unreadable-1".
    // When the store's file is moved too, the number comes before "-wal".
    EXPECT_EQ(ReadFile(fs::path(wal) += ".unreadable-1"), foreign);
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("write-ahead log \"" + wal.string() + "\" does not belong to the preference store \"" +
                                 file.string() + "\""),
              std::string::npos)
        << log.errors[0];
    EXPECT_NE(log.errors[0].find("kept it as \"" + wal.string() + ".unreadable-1\""), std::string::npos)
        << log.errors[0];
}

// A place where no store can be opened is reported and left exactly as it was.
TEST(SqlitePrefsRecovery, UnusablePlaceIsReportedAndLeftAlone) {
    TempDirectory folder;
    // Two different obstacles: here a folder has the store's own name, while under "b" a plain
    // file stands where the parent folder is needed, so that folder cannot even be created.
    const fs::path storeIsAFolder = folder.path() / "a" / "prefs.sqlite3";
    fs::create_directories(storeIsAFolder);
    WriteFile(folder.path() / "b", "a file where the folder should be");
    const fs::path folderIsAFile = folder.path() / "b" / "prefs.sqlite3";

    for (const fs::path& file : {storeIsAFolder, folderIsAFile}) {
        RecordingLog log;
        EXPECT_EQ(platform::prefs::SqlitePrefs::Open(file, log.log), nullptr);
        ASSERT_EQ(log.errors.size(), 1u);
        EXPECT_NE(log.errors[0].find('"' + file.string() + '"'), std::string::npos)
            << log.errors[0];
    }
    EXPECT_TRUE(fs::is_directory(storeIsAFolder));
    EXPECT_EQ(ReadFile(folder.path() / "b"), "a file where the folder should be");
    // The two entries are "a" and "b"; a third would mean that something had been moved aside or
    // newly made.
    EXPECT_EQ(FilesIn(folder.path()).size(), 2u);
}

}  // namespace
