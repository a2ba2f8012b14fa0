// Where the desktop window stands: its size and position on the screen while it is a window (kept
// through full screen, for coming back out of it) and whether it is in full screen. The window
// opens where it stood last time, as far as that still fits one of the displays, unless the
// command line says otherwise.
#pragma once

#include <SDL.h>

#include <optional>
#include <vector>

#include "engine/Log.h"

namespace platform::sdl {

struct WindowPlacement {
    int x = 0;  // screen coordinates of the top left corner of the window's frame
    int y = 0;
    int width = 0;  // window units
    int height = 0;
    bool fullscreen = false;

    bool operator==(const WindowPlacement&) const = default;
};

// What the window opens with.
struct WindowStart {
    std::optional<SDL_Point> size;      // unset: the canvas fitted to the display
    std::optional<SDL_Point> position;  // unset: centred
    bool fullscreen = false;
};

// The command line wins: a size given there opens a centred window of that size, and full screen
// asked for there is full screen. Otherwise the remembered placement holds where it fits: a
// position that puts the window off every display is dropped (the window is centred), and a size
// larger than every display is dropped with it, each with a log line. Full screen is remembered
// as well.
WindowStart ChooseWindowStart(std::optional<SDL_Point> commandLineSize, bool commandLineFullscreen,
                              const std::optional<WindowPlacement>& remembered, const std::vector<SDL_Rect>& displays,
                              engine::Log& log);

// The bounds of every connected display (SDL's video must have started).
std::vector<SDL_Rect> ConnectedDisplays();

}  // namespace platform::sdl
