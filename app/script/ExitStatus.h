// The program's exit statuses.
#pragma once

namespace app {

inline constexpr int kExitOk = 0;
// Something failed at run time: a screenshot not saved, a script step not done, no store.
inline constexpr int kExitFailure = 1;
// A bad command line, an unknown scene or a bad script line.
inline constexpr int kExitUsage = 2;

}  // namespace app
