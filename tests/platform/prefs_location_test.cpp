/*
 * Checks that the preference directory follows XDG_DATA_HOME when it holds an absolute path, and
 * otherwise falls back to .local/share under HOME. The variables are set through scoped guards, so
 * each case starts from a known environment and the process gets its own back at the end.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

#include "platform/prefs/PrefsLocation.h"

namespace {

// Sets an environment variable for the life of the object, then restores it.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value) : name_(name) {
        // Copied into a string because the setenv or unsetenv below may invalidate the pointer
        // getenv gave.
        if (const char* old = getenv(name)) old_ = old;
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }
    ~ScopedEnvironment() {
        if (old_) setenv(name_, old_->c_str(), 1);
        else unsetenv(name_);
    }

private:
    const char* name_;
    // Empty when the variable was unset, which the destructor restores differently from an empty
    // value.
    std::optional<std::string> old_;
};

TEST(PrefsLocation, FollowsTheDataHomeOrFallsBackToTheHomeFolder) {
    ScopedEnvironment home("HOME", "/home/player");
    const std::pair<const char*, const char*> cases[] = {
        {"/data/xdg", "/data/xdg/bunnytap"},
        {nullptr, "/home/player/.local/share/bunnytap"},
        {"", "/home/player/.local/share/bunnytap"},
        {"relative/data", "/home/player/.local/share/bunnytap"},
    };
    for (const auto& [dataHome, expected] : cases) {
        ScopedEnvironment xdg("XDG_DATA_HOME", dataHome);
        EXPECT_EQ(platform::prefs::DefaultPrefsDirectory(), expected) << (dataHome ? dataHome : "unset");
    }
    EXPECT_EQ(platform::prefs::PrefsFileIn("/d"), "/d/prefs.sqlite3");
}

}  // namespace
