// Everything a store holds, by key: for scripted runs and inspection tools.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace platform {

using PrefsValue = std::variant<int32_t, std::string>;
using PrefsEntries = std::map<std::string, PrefsValue>;

}  // namespace platform
