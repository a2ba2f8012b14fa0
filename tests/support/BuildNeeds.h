// What a test needs of the build it runs in, beyond what every build gives. A test that needs more
// says so on its first line, and a build without it skips the test with the reason:
//   TEST(LogTest, HandlersSeeEveryLineFromManyThreads) {
//       BUNNYTAP_NEEDS(threads);
// Test files that need the SQLite store (which the browser build does not have) live in the
// sqlite/ folder of their layer, which only the desktop build compiles.
#pragma once

#include <gtest/gtest.h>

namespace testing_support::build_needs {

struct Need {
    bool given;
    const char* lack;  // why a build without it skips the test
};

#ifdef __EMSCRIPTEN__
inline constexpr Need threads{false, "the browser build runs on one thread"};
inline constexpr Need desktopFloatingPoint{false, "the kept value is the desktop build's; this build's floating point "
                                                  "draws other bits"};
inline constexpr Need timeZoneFromTz{false, "local time here follows the JavaScript host's time zone, whatever TZ says"};
#else
inline constexpr Need threads{true, ""};
inline constexpr Need desktopFloatingPoint{true, ""};
inline constexpr Need timeZoneFromTz{true, ""};
#endif

}  // namespace testing_support::build_needs

#define BUNNYTAP_NEEDS(need)                                   \
    if (!::testing_support::build_needs::need.given)           \
    GTEST_SKIP() << ::testing_support::build_needs::need.lack
