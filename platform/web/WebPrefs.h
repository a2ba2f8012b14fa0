// The browser's preference store: an in-memory map, loaded from the page's IndexedDB before the
// game starts, that hands every write that changes a value to the writer at once as one committed
// transaction (a batch as one transaction for all its writes), so a write that has returned is on
// its way to disk before the next frame.
#pragma once

#include <set>
#include <string>
#include <string_view>

#include "engine/Log.h"
#include "engine/Prefs.h"

namespace platform::web {

// Where the writes go: IndexedDB on the page, a recorder in tests. Every change is made between
// a Begin and a Commit.
class PrefsWriter {
public:
    virtual ~PrefsWriter() = default;
    virtual void Begin() = 0;
    virtual void PutInt(const std::string& key, int32_t value) = 0;
    virtual void PutString(const std::string& key, const std::string& value) = 0;
    // Moves a value the game cannot read (neither integer nor string), as the writer holds it.
    virtual void MoveOther(const std::string& from, const std::string& to) = 0;
    virtual void Delete(const std::string& key) = 0;
    virtual void Clear() = 0;
    virtual void Commit() = 0;
    // The first write that failed, empty while all succeeded.
    virtual std::string FirstFailure() = 0;
};

class WebPrefs final : public engine::IPrefs {
public:
    explicit WebPrefs(PrefsWriter& writer) : writer_(writer) {}

    // Takes the stored values from a JSON object. A value that is neither a 32-bit integer nor a
    // string is logged and kept where it is, of kind Other. False, after logging, when the text
    // is not a JSON object.
    bool Load(std::string_view json, engine::Log& log);

    int32_t GetInt(const std::string& key) override;
    void SetInt(const std::string& key, int32_t value) override;
    std::string GetString(const std::string& key) override;
    void SetString(const std::string& key, const std::string& value) override;
    void DeleteAll() override;
    engine::PrefsKind KindOf(const std::string& key) override;
    void MoveValue(const std::string& from, const std::string& to) override;
    void BeginBatch() override;
    void EndBatch() override;
    std::string FirstWriteFailure() const override { return writer_.FirstFailure(); }
    // The browser reports a failed transaction later and only its first one: 0 or 1.
    int WriteFailureCount() const override { return writer_.FirstFailure().empty() ? 0 : 1; }
    engine::PrefsEntries Entries() override { return values_; }
    engine::PrefsPlace place() const override { return engine::PrefsPlace::Browser; }

private:
    // Whether the key holds the value already, so writing it again would hand the page a
    // transaction that changes nothing. Never once a write has failed: that one may not have
    // arrived, and writing again is how it gets there.
    bool Holds(const std::string& key, const engine::PrefsValue& value) const;
    // Runs the change in a transaction of its own, or in the open batch's.
    template <class Change>
    void Write(Change change);

    PrefsWriter& writer_;
    engine::PrefsEntries values_;
    std::set<std::string> others_;  // keys of values of kind Other, which stay in the writer only
    int batchDepth_ = 0;
};

}  // namespace platform::web
