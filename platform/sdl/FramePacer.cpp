/*
 * Times frames with SDL's performance counter: each wait aims at the previous frame's end plus one
 * frame's ticks, and a late frame moves that base instead of being made up later.
 */
#include "platform/sdl/FramePacer.h"

#include <algorithm>

namespace platform::sdl {

FramePacer::FramePacer() : frequency_(SDL_GetPerformanceFrequency()), last_(SDL_GetPerformanceCounter()) {}

float FramePacer::Wait(int framesPerSecond) {
    int rate = framesPerSecond > 0 ? framesPerSecond : kDefaultFrameRate;
    Uint64 due = last_ + frequency_ / static_cast<Uint64>(rate);
    Uint64 now = SDL_GetPerformanceCounter();
    // Sleep most of the wait, then give up the processor until the moment comes.
    if (now < due) {
        Uint64 millis = (due - now) * 1000 / frequency_;
        // SDL_Delay can overrun, so the last stretch is left to the loop below: with 10.4 ms to go
        // it sleeps 9.
        if (millis > 1) SDL_Delay(static_cast<Uint32>(millis - 1));
        while ((now = SDL_GetPerformanceCounter()) < due) SDL_Delay(0);
    }
    float seconds = static_cast<float>(now - last_) / static_cast<float>(frequency_);
    last_ = now;
    return std::min(seconds, kMaxFrameSeconds);
}

}  // namespace platform::sdl
