// Keeping a file that could not be read: it is renamed, never deleted or overwritten.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <string_view>
#include <system_error>

namespace platform::prefs {

// Renames file to "<file>.unreadable-<N>" with the first N for which neither that name nor any of
// its companions exists, and each existing companion "<file><suffix>" along with it to
// "<file>.unreadable-<N><suffix>" (also when file itself is missing). Returns the new name of file, or an empty path and error.
std::filesystem::path MoveAside(const std::filesystem::path& file,
                                std::initializer_list<std::string_view> companionSuffixes,
                                std::error_code& error);

}  // namespace platform::prefs
