// The calendar time the game reads (the first day played). Like the random source it is fixed
// for tests and for headless, offscreen and scripted runs, so they repeat exactly; a window or a
// browser tab switches it to the system's clock.
#pragma once

#include <ctime>

namespace engine {

class WallClock {
public:
    // Noon UTC, so the local date is the same in every time zone a test machine may be in.
    static constexpr std::time_t kFixedTime = 1767268800;  // 2026-01-01 12:00 UTC

    std::time_t Now() const { return system_ ? std::time(nullptr) : kFixedTime; }
    void UseSystemClock() { system_ = true; }

private:
    bool system_ = false;
};

}  // namespace engine
