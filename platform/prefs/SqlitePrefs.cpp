/*
 * Keeps preferences as rows of one SQLite file and logs failures instead of throwing them. Open
 * deals with a damaged store or a mismatched log before any object exists, so the methods can
 * count on prepared statements. Single-key reads go through Select and writes through Upsert,
 * DeleteAll or MoveValue; these bind a prepared statement and step it with RunOnce. Write failures
 * meet in ReportWriteFailure, which also rolls back an open batch and marks it dropped until the
 * outermost EndBatch clears the mark. Calls of BeginBatch and EndBatch must therefore be paired.
 */
#include "platform/prefs/SqlitePrefs.h"

#include <unistd.h>

#include "platform/prefs/MoveAside.h"
#include "platform/prefs/SqliteConnection.h"

namespace platform::prefs {

namespace {

std::string Quoted(const std::filesystem::path& path) { return '"' + path.string() + '"'; }

// Bound without a copy: the text outlives the statement's single step.
void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

// Steps a prepared statement once, hands a result row to onRow and readies the statement for its
// next use. Returns SQLite's message when the step failed, otherwise an empty text.
template <class OnRow>
std::string RunOnce(sqlite3_stmt* statement, OnRow onRow) {
    const int code = sqlite3_step(statement);
    std::string error;
    if (code == SQLITE_ROW) onRow(statement);
    else if (code != SQLITE_DONE) error = sqlite3_errmsg(sqlite3_db_handle(statement));
    // The message is copied first, because later SQLite calls on the connection may replace it.
    // The reset ends the implicit transaction of a lone statement, and clearing the bindings drops
    // the pointers BindText left to the caller's text.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return error;
}

std::string RunOnce(sqlite3_stmt* statement) {
    return RunOnce(statement, [](sqlite3_stmt*) {});
}

// A missing file makes file_size report an error, so missing and empty files both count as holding
// nothing.
bool HoldsData(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    return !error && size > 0;
}

std::filesystem::path WriteAheadLogOf(const std::filesystem::path& file) {
    std::filesystem::path log = file;
    log += "-wal";
    return log;
}

// These files must move with the store: a "-wal" left behind would lie beside the fresh file of
// the same name.
const std::initializer_list<std::string_view> kJournalSuffixes{"-wal", "-shm", "-journal"};

// SQLite's message says what failed, not why: a full disk and a folder the game may not write
// beside its store are what a player can mend.
std::string WhatThePlayerCanDo(const std::filesystem::path& file) {
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    std::error_code error;
    const std::filesystem::space_info space = std::filesystem::space(folder, error);
    if (!error && space.available == 0)
        return " (the disk is full: free some space on it and start the game again)";
    if (access(folder.c_str(), W_OK | X_OK) != 0)
        return " (the folder \"" + folder.string() +
               "\" cannot be written, and the store needs to write its journal there: check the folder's owner and "
               "permissions, or start the game with --data DIR)";
    return {};
}

}  // namespace

std::unique_ptr<SqlitePrefs> SqlitePrefs::Open(const std::filesystem::path& file,
                                               engine::Log& log) {
    const std::string name = Quoted(file);
    std::error_code error;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
    if (error) {
        log.Error("Cannot create the folder of the preference store " + name + ": " +
                  error.message());
        return nullptr;
    }

    // SQLite would take a log without its database for a stale one and delete it, data and all.
    if (!HoldsData(file) && HoldsData(WriteAheadLogOf(file))) {
        const std::filesystem::path keptAs = MoveAside(file, kJournalSuffixes, error);
        // An empty path means the move failed, with the cause in error. Going on would let SQLite
        // delete the log, so the open gives up instead.
        if (keptAs.empty()) {
            log.Error("Preference store " + name + " is missing or empty beside its write-ahead log " +
                      Quoted(WriteAheadLogOf(file)) + ", which cannot be moved aside: " + error.message());
            return nullptr;
        }
        log.Error("Preference store " + name + " is missing or empty beside its write-ahead log " +
                  Quoted(WriteAheadLogOf(file)) + "; kept them as " + Quoted(keptAs) +
                  " and started a fresh store");
    }

    // Three failures are told apart below: an unreadable store that is sound without its log loses
    // only the log, other unreadable stores are moved aside whole, and a store that cannot be
    // opened now stays where it is.
    SqliteOpenResult opened = OpenSqliteConnection(file);
    // A log of another database read through the store makes it look foreign or damaged.
    if (opened.problem == SqliteOpenResult::Problem::Unreadable && HoldsData(WriteAheadLogOf(file)) &&
        IsSoundStoreWithoutItsLog(file)) {
        const std::string reason = opened.reason;
        const std::filesystem::path wal = WriteAheadLogOf(file);
        const std::filesystem::path keptAs = MoveAside(wal, {}, error);
        std::filesystem::path index = file;
        index += "-shm";  // the log's index, rebuilt from the file at the next open
        std::error_code ignored;
        if (!keptAs.empty()) std::filesystem::remove(index, ignored);
        if (keptAs.empty()) {
            log.Error("The write-ahead log " + Quoted(wal) + " does not belong to the preference store " + name +
                      " (through it the store reads as " + reason + ") and cannot be moved aside: " + error.message());
            return nullptr;
        }
        opened = OpenSqliteConnection(file);
        log.Error("The write-ahead log " + Quoted(wal) + " does not belong to the preference store " + name +
                  " (through it the store reads as " + reason + "); kept it as " + Quoted(keptAs) +
                  (opened.connection ? " and opened the store without it" : " and cannot open the store: " + opened.reason));
        if (!opened.connection) return nullptr;
    } else if (opened.problem == SqliteOpenResult::Problem::Unreadable) {
        const std::string reason = opened.reason;
        const std::filesystem::path keptAs = MoveAside(file, kJournalSuffixes, error);
        if (keptAs.empty()) {
            log.Error("Preference store " + name + " cannot be read (" + reason +
                      ") and cannot be moved aside: " + error.message());
            return nullptr;
        }
        opened = OpenSqliteConnection(file);
        log.Error("Preference store " + name + " cannot be read (" + reason + "); kept it as " +
                  Quoted(keptAs) + " and " +
                  (opened.connection ? "started a fresh store"
                                     : "cannot start a fresh store: " + opened.reason));
        if (!opened.connection) return nullptr;
    } else if (!opened.connection) {
        log.Error("Cannot open the preference store " + name + ": " + opened.reason + WhatThePlayerCanDo(file));
        return nullptr;
    }
    return std::unique_ptr<SqlitePrefs>(new SqlitePrefs(file, log, std::move(opened.connection)));
}

SqlitePrefs::SqlitePrefs(std::filesystem::path file, engine::Log& log,
                         std::unique_ptr<SqliteConnection> connection)
    : file_(std::move(file)), log_(log), connection_(std::move(connection)) {}

// Defined here, where SqliteConnection is complete; the header only declares it, and unique_ptr
// needs the full type to delete it.
SqlitePrefs::~SqlitePrefs() = default;

// The value starts as zero or an empty text and is overwritten only by a result row, so a key
// without a row and a failed read both return that default; the failed read is also logged.
template <class T, class ReadColumn>
T SqlitePrefs::Select(const std::string& key, sqlite3_stmt* statement, ReadColumn readColumn) {
    BindText(statement, 1, key);
    T value{};
    const std::string error =
        RunOnce(statement, [&](sqlite3_stmt* row) { value = readColumn(row); });
    if (!error.empty()) ReportFailure("cannot read \"" + key + '"', error);
    return value;
}

template <class BindValue>
void SqlitePrefs::Upsert(const std::string& key, BindValue bindValue) {
    if (BatchDropped("cannot write \"" + key + '"')) return;
    // Counts down to the failure asked for by FailWrite. After FailWrite(2, reason) the first
    // write takes the counter from 2 to 1 and goes on to the store, the second takes it to 0 and
    // fails, and later ones see 0 and are not affected. Writes skipped by a dropped batch returned
    // above and are not counted.
    if (writesUntilFailure_ > 0 && --writesUntilFailure_ == 0) {
        ReportWriteFailure("cannot write \"" + key + '"', askedFailure_);
        return;
    }
    sqlite3_stmt* statement = connection_->upsert.get();
    BindText(statement, 1, key);
    bindValue(statement, 2);
    if (const std::string error = RunOnce(statement); !error.empty()) {
        ReportWriteFailure("cannot write \"" + key + '"', error);
    }
}

int32_t SqlitePrefs::GetInt(const std::string& key) {
    return Select<int32_t>(key, connection_->selectInt.get(),
                           [&](sqlite3_stmt* row) { return IntegerColumn(row, 0, key); });
}

int32_t SqlitePrefs::IntegerColumn(sqlite3_stmt* row, int column, const std::string& key) {
    // Judged as stored: SQLite's own 32-bit read would cut 4294967297 down to 1.
    const sqlite3_int64 value = sqlite3_column_int64(row, column);
    if (value >= INT32_MIN && value <= INT32_MAX) return static_cast<int32_t>(value);
    // A read problem goes to ReportFailure, so it neither raises the write failure count nor drops
    // an open batch. 2147483648, one above the limit, is logged and read as 0.
    ReportFailure("\"" + key + "\" holds " + std::to_string(value) + ", beyond a 32-bit integer",
                  "read as 0 and kept as it is");
    return 0;
}

std::string SqlitePrefs::GetString(const std::string& key) {
    return Select<std::string>(key, connection_->selectText.get(),
                               [](sqlite3_stmt* row) { return ColumnText(row, 0); });
}

void SqlitePrefs::SetInt(const std::string& key, int32_t value) {
    Upsert(key, [value](sqlite3_stmt* statement, int index) {
        sqlite3_bind_int(statement, index, value);
    });
}

void SqlitePrefs::SetString(const std::string& key, const std::string& value) {
    Upsert(key, [&value](sqlite3_stmt* statement, int index) {
        BindText(statement, index, value);
    });
}

void SqlitePrefs::DeleteAll() {
    if (BatchDropped("cannot erase all keys")) return;
    if (const std::string error = RunOnce(connection_->deleteAll.get()); !error.empty()) {
        ReportWriteFailure("cannot erase all keys", error);
    }
}

engine::PrefsKind SqlitePrefs::KindOf(const std::string& key) {
    const std::string type = Select<std::string>(key, connection_->selectKind.get(),
                                                 [](sqlite3_stmt* row) { return ColumnText(row, 0); });
    // An empty type means that no row was found or that the read failed, which Select has logged
    // by then.
    if (type.empty()) return engine::PrefsKind::Absent;
    if (type == "integer") return engine::PrefsKind::Integer;
    if (type == "text") return engine::PrefsKind::String;
    return engine::PrefsKind::Other;
}

void SqlitePrefs::MoveValue(const std::string& from, const std::string& to) {
    // Moving a key onto itself must stop here, because the copy would be followed by erasing that
    // same key.
    if (from == to || BatchDropped("cannot move \"" + from + "\" to \"" + to + '"')) return;
    const engine::PrefsBatch batch(*this);
    sqlite3_stmt* copy = connection_->copyValue.get();
    BindText(copy, 1, from);
    BindText(copy, 2, to);
    std::string error = RunOnce(copy);
    if (error.empty()) {
        sqlite3_stmt* erase = connection_->deleteKey.get();
        BindText(erase, 1, from);
        error = RunOnce(erase);
    }
    // Reported while batch is still in scope, so the rollback in ReportWriteFailure can undo a
    // copy whose erase failed.
    if (!error.empty()) ReportWriteFailure("cannot move \"" + from + "\" to \"" + to + '"', error);
}

void SqlitePrefs::FailWrite(int nth, std::string reason) {
    writesUntilFailure_ = nth;
    askedFailure_ = std::move(reason);
}

void SqlitePrefs::BeginBatch() {
    // Nested batches share one transaction: only the step from 0 to 1 begins it. IMMEDIATE takes
    // the write lock now rather than at the first write. The depth is raised before the statement
    // runs, so a failed BEGIN is seen as inside a batch and marks it dropped; otherwise Upsert
    // would go on to commit its writes one by one.
    if (batchDepth_++ == 0) Execute("BEGIN IMMEDIATE", "cannot begin a batch of writes");
}

void SqlitePrefs::Checkpoint() {
    if (batchDepth_ > 0) return;
    // A passive checkpoint copies what it can without blocking. Pages it leaves stay in the log
    // and are still read from there, so its result is not needed.
    sqlite3_wal_checkpoint_v2(connection_->database.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

void SqlitePrefs::EndBatch() {
    if (--batchDepth_ > 0) return;
    if (batchDropped_) {
        batchDropped_ = false;  // rolled back when its write failed
        return;
    }
    // The depth is already 0, so ReportWriteFailure does not roll back after a failed COMMIT.
    // Without this ROLLBACK the transaction could stay open and the next BEGIN would fail.
    if (!Execute("COMMIT", "cannot commit a batch of writes"))
        sqlite3_exec(connection_->database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

bool SqlitePrefs::Execute(const char* sql, std::string_view action) {
    sqlite3* database = connection_->database.get();
    if (sqlite3_exec(database, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    ReportWriteFailure(action, sqlite3_errmsg(database));
    return false;
}

PrefsEntries SqlitePrefs::Entries() {
    sqlite3* database = connection_->database.get();
    sqlite3_stmt* raw = nullptr;
    int code = sqlite3_prepare_v2(database, "SELECT key, value FROM prefs", -1, &raw, nullptr);
    const std::unique_ptr<sqlite3_stmt, SqliteCloser> statement(raw);
    PrefsEntries entries;
    // Success is turned into SQLITE_ROW to enter the loop; a failed prepare keeps its code, skips
    // the loop and is reported below.
    if (code == SQLITE_OK) code = SQLITE_ROW;
    while (code == SQLITE_ROW && (code = sqlite3_step(raw)) == SQLITE_ROW) {
        PrefsValue& value = entries[ColumnText(raw, 0)];
        if (sqlite3_column_type(raw, 1) == SQLITE_INTEGER) value = IntegerColumn(raw, 1, ColumnText(raw, 0));
        else value = ColumnText(raw, 1);
    }
    if (code != SQLITE_DONE) ReportFailure("cannot list the keys", sqlite3_errmsg(database));
    return entries;
}

void SqlitePrefs::ReportFailure(std::string_view action, const std::string& error) {
    log_.Error("Preference store " + Quoted(file_) + ": " + std::string(action) + ": " + error);
}

void SqlitePrefs::ReportWriteFailure(std::string_view action, const std::string& error) {
    ++writeFailures_;
    if (firstWriteFailure_.empty())
        firstWriteFailure_ = Quoted(file_) + ": " + std::string(action) + ": " + error;
    ReportFailure(action, error);
    // A batch keeps all of its writes or none: the failure may have ended SQLite's transaction,
    // and the writes after it would then be kept one by one.
    if (batchDepth_ == 0 || batchDropped_) return;
    batchDropped_ = true;
    sqlite3* database = connection_->database.get();
    // Autocommit is on when no transaction is open, as after a failed BEGIN or when SQLite has
    // rolled back by itself; a ROLLBACK would then be an error.
    if (!sqlite3_get_autocommit(database)) sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
}

bool SqlitePrefs::BatchDropped(std::string_view action) {
    if (!batchDropped_) return false;
    // Skipped writes count as failures too: in a batch of five writes whose second fails, writes
    // two to five raise the count by four, while the first failure text, if it was empty, names
    // the second.
    ++writeFailures_;
    ReportFailure(action, "an earlier write of the same batch failed, so the batch is dropped whole");
    return true;
}

}  // namespace platform::prefs
