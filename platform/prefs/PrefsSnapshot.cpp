/*
 * Opens the store read-only and copies its rows into a local map, which reaches the result only
 * after the last row was read. A failure at any step returns with error set and entries unset, so
 * a partial copy is never taken for a whole one.
 */
#include "platform/prefs/PrefsSnapshot.h"

#include <cstdint>

#include "platform/prefs/SqliteConnection.h"

namespace platform::prefs {

namespace {

constexpr int kBusyTimeoutMilliseconds = 2000;  // a running game committing a batch

}  // namespace

PrefsSnapshot ReadPrefsSnapshot(const std::filesystem::path& file) {
    PrefsSnapshot snapshot;
    const std::string where = "\"" + file.string() + "\"";
    std::error_code missing;
    if (!std::filesystem::is_regular_file(file, missing)) {
        snapshot.error = where + ": there is no saved game there";
        return snapshot;
    }
    sqlite3* raw = nullptr;
    const int opened = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
    // SQLite can hand back a handle even when opening fails, and it must be closed too.
    const std::unique_ptr<sqlite3, SqliteCloser> database(raw);
    if (opened != SQLITE_OK) {
        snapshot.error = where + ": cannot be opened: " + (raw ? sqlite3_errmsg(raw) : sqlite3_errstr(opened));
        return snapshot;
    }
    sqlite3_busy_timeout(raw, kBusyTimeoutMilliseconds);
    sqlite3_stmt* rawStatement = nullptr;
    // A single SELECT sees one state of the store, even if a game commits while the rows are read.
    int code = sqlite3_prepare_v2(raw, "SELECT key, value FROM prefs ORDER BY key", -1, &rawStatement, nullptr);
    const std::unique_ptr<sqlite3_stmt, SqliteCloser> statement(rawStatement);
    PrefsEntries entries;
    while (code == SQLITE_OK && (code = sqlite3_step(rawStatement)) == SQLITE_ROW) {
        const std::string key = ColumnText(rawStatement, 0);
        const int type = sqlite3_column_type(rawStatement, 1);
        const sqlite3_int64 number = sqlite3_column_int64(rawStatement, 1);
        // Integers are 64-bit in SQLite: 2147483648 does not fit int32_t, so its key goes to
        // leftOut instead of being cut short.
        if (type == SQLITE_INTEGER && number >= INT32_MIN && number <= INT32_MAX)
            entries[key] = static_cast<int32_t>(number);
        else if (type == SQLITE_TEXT)
            entries[key] = ColumnText(rawStatement, 1);
        else
            snapshot.leftOut.push_back(key);
        code = SQLITE_OK;
    }
    // Also catches a failed prepare, which skips the loop and leaves its code here.
    if (code != SQLITE_DONE) {
        snapshot.error = where + ": is not a readable bunnytap store: " + sqlite3_errmsg(raw);
        return snapshot;
    }
    snapshot.entries = std::move(entries);
    return snapshot;
}

}  // namespace platform::prefs
