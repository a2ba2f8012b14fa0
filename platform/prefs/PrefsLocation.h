// Where the desktop build keeps its preference store.
#pragma once

#include <filesystem>

namespace platform::prefs {

// $XDG_DATA_HOME/bunnytap, or ~/.local/share/bunnytap when that is unset or not absolute.
// Empty when not even the home folder is known.
std::filesystem::path DefaultPrefsDirectory();

// The store file inside a data folder (the default one, or one given on the command line).
std::filesystem::path PrefsFileIn(const std::filesystem::path& dataDirectory);

}  // namespace platform::prefs
