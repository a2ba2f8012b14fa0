#include "platform/prefs/SqliteConnection.h"

#include <cstdint>
#include <cstring>
#include <utility>

namespace platform::prefs {

namespace {

constexpr int32_t kApplicationId = 0x62547066;  // "bTpf": a bunnytap preference store
constexpr int32_t kSchemaVersion = 1;
constexpr int kBusyTimeoutMilliseconds = 2000;  // another process of the game holding the lock

using Problem = SqliteOpenResult::Problem;
using StatementHandle = std::unique_ptr<sqlite3_stmt, SqliteCloser>;

SqliteOpenResult Failure(Problem problem, std::string reason) {
    return {nullptr, problem, std::move(reason)};
}

SqliteOpenResult FailureFromSqlite(sqlite3* database, int code) {
    const int primaryCode = code & 0xFF;
    const bool unreadable = primaryCode == SQLITE_NOTADB || primaryCode == SQLITE_CORRUPT;
    std::string reason = sqlite3_errmsg(database);
    // SQLite's "disk I/O error" does not say which: the system's reason does (no space, a file
    // size limit, a failing disk).
    const int systemError = sqlite3_system_errno(database);
    const bool fromTheSystem = primaryCode == SQLITE_IOERR || primaryCode == SQLITE_FULL || primaryCode == SQLITE_CANTOPEN;
    if (fromTheSystem && systemError != 0) reason += std::string(": ") + std::strerror(systemError);
    return Failure(unreadable ? Problem::Unreadable : Problem::Unavailable, std::move(reason));
}

// Runs a one-off statement and hands its first row, if any, to onRow.
template <class OnRow>
int QueryFirstRow(sqlite3* database, const char* sql, OnRow onRow) {
    sqlite3_stmt* raw = nullptr;
    const int prepared = sqlite3_prepare_v2(database, sql, -1, &raw, nullptr);
    const StatementHandle statement(raw);
    if (prepared != SQLITE_OK) return prepared;
    const int code = sqlite3_step(raw);
    if (code == SQLITE_ROW) onRow(raw);
    return code == SQLITE_ROW || code == SQLITE_DONE ? SQLITE_OK : code;
}

// The one table of a store, exactly as this game creates it.
constexpr const char* kPrefsTableSql =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value ANY NOT NULL) STRICT, WITHOUT ROWID";

// What the file holds, read without changing it.
struct Contents {
    int64_t applicationId = 0;
    int64_t schemaVersion = 0;
    int64_t schemaObjects = 0;
    int64_t prefsTables = 0;
    std::string prefsTableSql;
};

int ReadContents(sqlite3* database, Contents& contents) {
    const std::pair<const char*, int64_t*> queries[] = {
        {"PRAGMA application_id", &contents.applicationId},
        {"PRAGMA user_version", &contents.schemaVersion},
        {"SELECT count(*) FROM sqlite_schema", &contents.schemaObjects},
        {"SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = 'prefs'",
         &contents.prefsTables},
    };
    for (const auto& [sql, target] : queries) {
        int64_t* value = target;  // a structured binding cannot be captured before clang 16
        const int code = QueryFirstRow(database, sql, [value](sqlite3_stmt* row) {
            *value = sqlite3_column_int64(row, 0);
        });
        if (code != SQLITE_OK) return code;
    }
    return QueryFirstRow(database, "SELECT sql FROM sqlite_schema WHERE type = 'table' AND name = 'prefs'",
                         [&contents](sqlite3_stmt* row) { contents.prefsTableSql = ColumnText(row, 0); });
}

// Why an existing database is not a store of ours; empty when it is one.
std::string ForeignReason(const Contents& contents) {
    if (contents.applicationId != kApplicationId) {
        return "not a bunnytap preference store (application id " +
               std::to_string(contents.applicationId) + ")";
    }
    if (contents.schemaVersion != kSchemaVersion) {
        return "unknown store version " + std::to_string(contents.schemaVersion);
    }
    if (contents.prefsTables != 1) return "the prefs table is missing";
    // Another program's changes (renamed columns, no primary key, an extra required column)
    // would fail every start or every write.
    if (contents.prefsTableSql != kPrefsTableSql)
        return "the prefs table is not the one this game makes: " + contents.prefsTableSql;
    if (contents.schemaObjects != 1)
        return "the store holds more than the prefs table (" + std::to_string(contents.schemaObjects) +
               " schema objects)";
    return {};
}

// A key holds one value, an integer or a text, kept exactly as written (STRICT, type ANY).
std::string CreateSchemaSql() {
    return std::string("BEGIN IMMEDIATE;") + kPrefsTableSql + ";"
           "PRAGMA application_id = " + std::to_string(kApplicationId) + ";"
           "PRAGMA user_version = " + std::to_string(kSchemaVersion) + ";"
           "COMMIT;";
}

int Prepare(sqlite3* database, const char* sql, StatementHandle& statement) {
    sqlite3_stmt* raw = nullptr;
    const int code =
        sqlite3_prepare_v3(database, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    statement.reset(raw);
    return code;
}

}  // namespace

bool IsSoundStoreWithoutItsLog(const std::filesystem::path& file) {
    // immutable: the file alone, read-only, as if no write-ahead log were beside it.
    const std::string uri = "file:" + file.string() + "?immutable=1";
    sqlite3* raw = nullptr;
    const int opened = sqlite3_open_v2(uri.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    const std::unique_ptr<sqlite3, SqliteCloser> database(raw);
    Contents contents;
    if (opened != SQLITE_OK || ReadContents(raw, contents) != SQLITE_OK || !ForeignReason(contents).empty())
        return false;
    std::string verdict;
    return QueryFirstRow(raw, "PRAGMA quick_check", [&verdict](sqlite3_stmt* row) { verdict = ColumnText(row, 0); }) ==
               SQLITE_OK &&
           verdict == "ok";
}

SqliteOpenResult OpenSqliteConnection(const std::filesystem::path& file) {
    // A file that held bytes was something: a database without a schema of ours is not fresh.
    std::error_code sizeError;
    const bool heldBytes = std::filesystem::file_size(file, sizeError) > 0 && !sizeError;
    auto connection = std::make_unique<SqliteConnection>();
    sqlite3* database = nullptr;
    int code = sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                               nullptr);
    connection->database.reset(database);
    if (code != SQLITE_OK) return FailureFromSqlite(database, code);
    // A file it may not write is opened read-only without complaint; every write would fail.
    if (sqlite3_db_readonly(database, "main") == 1)
        return Failure(Problem::Unavailable, "the file cannot be written (read-only; check its owner and permissions)");
    sqlite3_busy_timeout(database, kBusyTimeoutMilliseconds);
    // Until the file proves to be ours, closing it must leave its write-ahead log untouched.
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    Contents contents;
    if ((code = ReadContents(database, contents)) != SQLITE_OK) {
        return FailureFromSqlite(database, code);
    }
    const bool fresh = !heldBytes && contents.applicationId == 0 && contents.schemaObjects == 0;
    if (!fresh) {
        if (std::string reason = ForeignReason(contents); !reason.empty()) {
            return Failure(Problem::Unreadable, std::move(reason));
        }
        std::string verdict;
        code = QueryFirstRow(database, "PRAGMA quick_check", [&verdict](sqlite3_stmt* row) {
            verdict = ColumnText(row, 0);
        });
        if (code != SQLITE_OK) return FailureFromSqlite(database, code);
        if (verdict != "ok") return Failure(Problem::Unreadable, "damaged: " + verdict);
    }
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

    // A commit appends to the write-ahead log before it returns. Without an fsync per commit
    // (NORMAL) the log sits in the system's file cache, so a write that has returned survives a
    // crash or kill of the process; only a power loss or system crash may drop the latest ones.
    // The log is folded into the file every 64 pages and kept to 256 KiB once it has been, so
    // no commit pays for a long checkpoint; scene changes checkpoint it too.
    code = sqlite3_exec(database,
                        "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
                        " PRAGMA wal_autocheckpoint = 64; PRAGMA journal_size_limit = 262144;",
                        nullptr, nullptr, nullptr);
    if (code == SQLITE_OK && fresh) {
        code = sqlite3_exec(database, CreateSchemaSql().c_str(), nullptr, nullptr, nullptr);
    }
    const std::pair<const char*, StatementHandle*> statements[] = {
        {"SELECT value FROM prefs WHERE key = ?1 AND typeof(value) = 'integer'",
         &connection->selectInt},
        {"SELECT value FROM prefs WHERE key = ?1 AND typeof(value) = 'text'",
         &connection->selectText},
        {"INSERT INTO prefs(key, value) VALUES (?1, ?2)"
         " ON CONFLICT(key) DO UPDATE SET value = excluded.value",
         &connection->upsert},
        {"DELETE FROM prefs", &connection->deleteAll},
        {"SELECT typeof(value) FROM prefs WHERE key = ?1", &connection->selectKind},
        {"INSERT INTO prefs(key, value) SELECT ?2, value FROM prefs WHERE key = ?1"
         " ON CONFLICT(key) DO UPDATE SET value = excluded.value",
         &connection->copyValue},
        {"DELETE FROM prefs WHERE key = ?1", &connection->deleteKey},
    };
    for (const auto& [sql, statement] : statements) {
        if (code == SQLITE_OK) code = Prepare(database, sql, *statement);
    }
    // Taking the write lock proves that the journal files beside it can be made and written.
    if (code == SQLITE_OK) code = sqlite3_exec(database, "BEGIN IMMEDIATE; COMMIT;", nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) return FailureFromSqlite(database, code);
    return {std::move(connection), Problem::None, {}};
}

}  // namespace platform::prefs
