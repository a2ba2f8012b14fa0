// The persistent key-value preference store the game saves into.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace engine {

// What a key holds. Other: a value of a kind the game never writes (put there by another program).
enum class PrefsKind { Absent, Integer, String, Other };

using PrefsValue = std::variant<int32_t, std::string>;
using PrefsEntries = std::map<std::string, PrefsValue>;

// Where a store keeps its data, so that a failed write can tell the player what to do about it.
enum class PrefsPlace { Files, Browser };

// Integers and strings under string keys. Absent integers read 0, absent strings read "".
// What a returned write survives is each store's own promise, stated on it:
// - the SQLite file store (desktop): a crash or kill of the process; a power loss or system crash
//   may drop the latest commits (WAL with synchronous NORMAL: no fsync per commit);
// - the browser store: the write's IndexedDB transaction is handed over before the call returns
//   and commits shortly after, so a tab killed within that moment may lose the latest write;
// - the in-memory store (tests, tools): nothing; it ends with the object.
class IPrefs {
public:
    virtual ~IPrefs() = default;
    virtual int32_t GetInt(const std::string& key) = 0;
    virtual void SetInt(const std::string& key, int32_t value) = 0;
    virtual std::string GetString(const std::string& key) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual void DeleteAll() = 0;

    virtual PrefsKind KindOf(const std::string& key) = 0;
    // Every integer and string key with its value, as the store held them at one moment (values
    // of kind Other are left out).
    virtual PrefsEntries Entries() = 0;
    // Moves the value under from, whatever its kind, to the key to (replacing what it held);
    // from is absent afterwards. For keeping a value that cannot be read out of the way.
    virtual void MoveValue(const std::string& from, const std::string& to) = 0;

    // The writes between BeginBatch and the matching EndBatch become durable together: a crash
    // keeps all of them or none. Batches nest; the outermost one commits. Use PrefsBatch.
    // A quiet moment (a scene change) to fold recent writes into the store's main file, so no
    // later write pays for a long log; a store without one ignores it.
    virtual void Checkpoint() {}
    virtual void BeginBatch() = 0;
    virtual void EndBatch() = 0;

    // What the first write that failed since the store opened was (the file, the key, the
    // reason); empty while every write has succeeded.
    virtual std::string FirstWriteFailure() const = 0;
    // How many writes have not been saved since the store opened: those that failed and those
    // skipped because an earlier write of their batch had failed.
    virtual int WriteFailureCount() const = 0;
    virtual PrefsPlace place() const { return PrefsPlace::Files; }
};

// One batch of writes for the life of the object.
class PrefsBatch {
public:
    explicit PrefsBatch(IPrefs& prefs) : prefs_(prefs) { prefs_.BeginBatch(); }
    ~PrefsBatch() { prefs_.EndBatch(); }
    PrefsBatch(const PrefsBatch&) = delete;
    PrefsBatch& operator=(const PrefsBatch&) = delete;

private:
    IPrefs& prefs_;
};

}  // namespace engine
