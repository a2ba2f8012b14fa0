/*
 * Builds the data folder path from the environment, falling back step by step to the home folder
 * and then the user database. It only composes paths; nothing is created or checked on disk.
 */
#include "platform/prefs/PrefsLocation.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace platform::prefs {

namespace {

std::filesystem::path AbsoluteFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (!value) return {};
    std::filesystem::path path = value;
    // A relative value counts as unset, so the store's place does not depend on the working
    // directory.
    return path.is_absolute() ? path : std::filesystem::path();
}

std::filesystem::path HomeDirectory() {
    std::filesystem::path home = AbsoluteFromEnvironment("HOME");
    if (home.empty()) {
        // Reached when HOME is unset or relative; getpwuid may find no entry.
        if (const passwd* user = getpwuid(getuid()); user && user->pw_dir) home = user->pw_dir;
    }
    return home;
}

}  // namespace

std::filesystem::path DefaultPrefsDirectory() {
    std::filesystem::path dataHome = AbsoluteFromEnvironment("XDG_DATA_HOME");
    if (dataHome.empty()) {
        const std::filesystem::path home = HomeDirectory();
        if (home.empty()) return {};
        dataHome = home / ".local" / "share";
    }
    return dataHome / "bunnytap";
}

std::filesystem::path PrefsFileIn(const std::filesystem::path& dataDirectory) {
    return dataDirectory / "prefs.sqlite3";
}

}  // namespace platform::prefs
