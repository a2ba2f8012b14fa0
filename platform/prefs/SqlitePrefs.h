// The desktop preference store: one SQLite file, one UPSERT per write.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "platform/prefs/PrefsEntries.h"

struct sqlite3_stmt;

namespace platform::prefs {

struct SqliteConnection;

// A key holds either an integer or a string; writing one kind replaces the other, and reading the
// other kind gives the absent value. A write that has returned survives a crash of the process
// (write-ahead log; a power loss may drop the latest writes); a batch is one transaction. A read
// or write that fails is logged as an error naming the file and the key; a batch with a failed
// write is dropped whole. Main thread only.
class SqlitePrefs final : public engine::IPrefs {
public:
    // Opens the store at file, creating the file and its folder when missing. A file that is not
    // a readable bunnytap store, or a write-ahead log left beside a missing or empty file, is
    // kept as "<file>.unreadable-<N>" (with its journal files) and a fresh store is started, with
    // one error line naming both files. Returns nullptr, after logging why, when no store can be
    // opened and written there (a folder that cannot be written, a read-only file).
    static std::unique_ptr<SqlitePrefs> Open(const std::filesystem::path& file, engine::Log& log);
    ~SqlitePrefs() override;

    int32_t GetInt(const std::string& key) override;
    void SetInt(const std::string& key, int32_t value) override;
    std::string GetString(const std::string& key) override;
    void SetString(const std::string& key, const std::string& value) override;
    void DeleteAll() override;
    engine::PrefsKind KindOf(const std::string& key) override;
    void MoveValue(const std::string& from, const std::string& to) override;
    // Folds the log into the file, without waiting for other connections; never inside a batch.
    void Checkpoint() override;
    void BeginBatch() override;
    void EndBatch() override;
    std::string FirstWriteFailure() const override { return firstWriteFailure_; }
    int WriteFailureCount() const override { return writeFailures_; }
    // Every key with its value, in one read; an error is logged and what was read so far returned.
    PrefsEntries Entries() override;
    // For tests: the nth key written from now (1: the next one) fails for this reason, once, as
    // SQLite's own failure would (a disk full for a moment).
    void FailWrite(int nth, std::string reason);

private:
    SqlitePrefs(std::filesystem::path file, engine::Log& log,
                std::unique_ptr<SqliteConnection> connection);
    template <class T, class ReadColumn>
    T Select(const std::string& key, sqlite3_stmt* statement, ReadColumn readColumn);
    // An integer column of a result row; one beyond 32 bits is logged with its key and reads 0.
    int32_t IntegerColumn(sqlite3_stmt* row, int column, const std::string& key);
    template <class BindValue>
    void Upsert(const std::string& key, BindValue bindValue);
    void ReportFailure(std::string_view action, const std::string& error);
    void ReportWriteFailure(std::string_view action, const std::string& error);
    // True (and logged) while the open batch has lost a write: its remaining writes are skipped.
    bool BatchDropped(std::string_view action);
    // Runs one statement of control SQL (BEGIN, COMMIT); a failure is reported as a write's.
    bool Execute(const char* sql, std::string_view action);

    std::filesystem::path file_;
    engine::Log& log_;
    std::unique_ptr<SqliteConnection> connection_;
    int batchDepth_ = 0;
    bool batchDropped_ = false;
    std::string firstWriteFailure_;
    int writeFailures_ = 0;
    int writesUntilFailure_ = 0;  // 0: no failure asked for
    std::string askedFailure_;
};

}  // namespace platform::prefs
