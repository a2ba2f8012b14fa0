// A preference store that lives only as long as the object: for tests and tools.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <variant>

#include "engine/Prefs.h"
#include "platform/prefs/PrefsEntries.h"

namespace platform {

// A key holds either an integer or a string; writing one kind replaces the other.
class MemoryPrefs final : public engine::IPrefs {
public:
    int32_t GetInt(const std::string& key) override;
    void SetInt(const std::string& key, int32_t value) override;
    std::string GetString(const std::string& key) override;
    void SetString(const std::string& key, const std::string& value) override;
    void DeleteAll() override;
    PrefsEntries Entries() const;

private:
    template <class T>
    T Read(const std::string& key) const;

    std::unordered_map<std::string, PrefsValue> values_;
};

}  // namespace platform
