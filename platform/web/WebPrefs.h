// The browser's preference store: an in-memory map, loaded from the page's IndexedDB before the
// game starts, that hands every write to the writer at once (one committed transaction each),
// so a write that has returned is on its way to disk before the next frame.
#pragma once

#include <string>
#include <string_view>

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "platform/prefs/MemoryPrefs.h"
#include "platform/prefs/PrefsEntries.h"

namespace platform::web {

// Where the writes go: IndexedDB on the page, a recorder in tests.
class PrefsWriter {
public:
    virtual ~PrefsWriter() = default;
    virtual void PutInt(const std::string& key, int32_t value) = 0;
    virtual void PutString(const std::string& key, const std::string& value) = 0;
    virtual void Clear() = 0;
};

class WebPrefs final : public engine::IPrefs {
public:
    explicit WebPrefs(PrefsWriter& writer) : writer_(writer) {}

    // Takes the stored values from a JSON object of integers and strings. A value of another
    // kind is logged and skipped; it stays in the browser's storage untouched until the game
    // writes that key. False, after logging, when the text is not a JSON object.
    bool Load(std::string_view json, engine::Log& log);

    int32_t GetInt(const std::string& key) override { return values_.GetInt(key); }
    void SetInt(const std::string& key, int32_t value) override;
    std::string GetString(const std::string& key) override { return values_.GetString(key); }
    void SetString(const std::string& key, const std::string& value) override;
    void DeleteAll() override;
    PrefsEntries Entries() const { return values_.Entries(); }

private:
    PrefsWriter& writer_;
    MemoryPrefs values_;
};

}  // namespace platform::web
