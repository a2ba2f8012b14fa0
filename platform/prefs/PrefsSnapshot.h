// Reading a store file without changing it, while a running game may be writing it: every key
// and value in one read transaction, so the copy is the store at one moment.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/prefs/PrefsEntries.h"

namespace platform::prefs {

struct PrefsSnapshot {
    std::optional<PrefsEntries> entries;  // unset when the file cannot be read as a store
    std::string error;
    std::vector<std::string> leftOut;  // keys holding neither an integer nor text
};

PrefsSnapshot ReadPrefsSnapshot(const std::filesystem::path& file);

}  // namespace platform::prefs
