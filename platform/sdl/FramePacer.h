// Holds the desktop loop to a frame rate and measures the time each frame really took.
#pragma once

#include <SDL.h>

namespace platform::sdl {

class FramePacer {
public:
    static constexpr int kDefaultFrameRate = 60;
    static constexpr float kMaxFrameSeconds = 0.1f;  // a stall does not throw the game ahead

    FramePacer();
    // Waits out the rest of this frame's share of a second (rate <= 0: the default rate) and
    // returns the seconds since the previous call, at most kMaxFrameSeconds.
    float Wait(int framesPerSecond);

private:
    Uint64 frequency_;
    Uint64 last_;
};

}  // namespace platform::sdl
