#include "platform/prefs/MemoryPrefs.h"

namespace platform {

template <class T>
T MemoryPrefs::Read(const std::string& key) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return T{};
    const T* value = std::get_if<T>(&found->second);
    return value ? *value : T{};
}

int32_t MemoryPrefs::GetInt(const std::string& key) { return Read<int32_t>(key); }

void MemoryPrefs::SetInt(const std::string& key, int32_t value) { values_[key] = value; }

std::string MemoryPrefs::GetString(const std::string& key) { return Read<std::string>(key); }

void MemoryPrefs::SetString(const std::string& key, const std::string& value) {
    values_[key] = value;
}

void MemoryPrefs::DeleteAll() { values_.clear(); }

PrefsEntries MemoryPrefs::Entries() const { return {values_.begin(), values_.end()}; }

}  // namespace platform
