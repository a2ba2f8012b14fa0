// An open preference store file and its prepared statements. Private to the SQLite store.
#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <string>

namespace platform::prefs {

struct SqliteCloser {
    void operator()(sqlite3* database) const { sqlite3_close_v2(database); }
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};

struct SqliteConnection {
    // The statements are finalized before the database closes.
    std::unique_ptr<sqlite3, SqliteCloser> database;
    std::unique_ptr<sqlite3_stmt, SqliteCloser> selectInt;
    std::unique_ptr<sqlite3_stmt, SqliteCloser> selectText;
    std::unique_ptr<sqlite3_stmt, SqliteCloser> upsert;
    std::unique_ptr<sqlite3_stmt, SqliteCloser> deleteAll;
    std::unique_ptr<sqlite3_stmt, SqliteCloser> selectKind;
    std::unique_ptr<sqlite3_stmt, SqliteCloser> copyValue;
    std::unique_ptr<sqlite3_stmt, SqliteCloser> deleteKey;
};

// A text column of a result row, with any embedded zero bytes.
inline std::string ColumnText(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    if (!text) return {};
    return std::string(text, static_cast<size_t>(sqlite3_column_bytes(row, column)));
}

struct SqliteOpenResult {
    enum class Problem {
        None,
        Unreadable,   // not a database, damaged, or another program's: keep it aside, start afresh
        Unavailable,  // cannot be opened or written now (permissions, locks, I/O): leave it alone
    };
    std::unique_ptr<SqliteConnection> connection;  // set when problem is None
    Problem problem = Problem::None;
    std::string reason;
};

// True when the file alone, without its write-ahead log, is a sound store of ours.
bool IsSoundStoreWithoutItsLog(const std::filesystem::path& file);

// Opens or creates the store at file (its folder must exist) and prepares the statements.
SqliteOpenResult OpenSqliteConnection(const std::filesystem::path& file);

}  // namespace platform::prefs
