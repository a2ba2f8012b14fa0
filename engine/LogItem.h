// A line the program logs, named by an id. Each layer keeps its items in one table (engine/
// EngineLogItems.h, game/LogItems.h); the text is written there once, and tests assert which item
// was logged with which arguments instead of repeating the wording.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

struct LogItem {
    std::string_view id;
    std::string_view format;  // each "{}" takes the next argument, in order
};

std::string FloatText(double value);

// The item's text with its arguments in place; arguments beyond the format's "{}" are appended.
std::string FormatLogItem(const LogItem& item, const std::vector<std::string>& arguments);

// An argument as text: numbers as a stream writes them (3, 0.5), text as it is.
template <class T>
std::string LogArgument(const T& value) {
    if constexpr (std::is_same_v<T, bool>) return value ? "true" : "false";
    else if constexpr (std::is_integral_v<T>) return std::to_string(value);
    else if constexpr (std::is_floating_point_v<T>) return FloatText(static_cast<double>(value));
    else return std::string(value);
}

}  // namespace engine
