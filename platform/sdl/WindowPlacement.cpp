/*
 * Decides the size, position and full screen state a window opens with, from the command line, the
 * remembered placement and the display bounds. The remembered placement is tried in two steps,
 * first as a whole and then by size alone, and what fails is left unset for the default to fill.
 */
#include "platform/sdl/WindowPlacement.h"

#include <algorithm>

#include "platform/sdl/SdlLogItems.h"

namespace platform::sdl {

namespace {

// The window must lie wholly within one display, edges included. On a 1920 x 1080 display at 0, 0,
// a window 405 wide fits at x = 1515 (1515 + 405 = 1920) but not at 1516, and one straddling two
// displays fits neither.
bool Contains(const SDL_Rect& display, const WindowPlacement& window) {
    return window.x >= display.x && window.y >= display.y && window.x + window.width <= display.x + display.w &&
           window.y + window.height <= display.y + display.h;
}

bool SizeFits(const SDL_Rect& display, const WindowPlacement& window) {
    return window.width <= display.w && window.height <= display.h;
}

}  // namespace

WindowStart ChooseWindowStart(std::optional<SDL_Point> commandLineSize, bool commandLineFullscreen,
                              const std::optional<WindowPlacement>& remembered, const std::vector<SDL_Rect>& displays,
                              engine::Log& log) {
    WindowStart start;
    start.fullscreen = commandLineFullscreen;
    if (commandLineSize) {
        start.size = commandLineSize;
        return start;
    }
    if (!remembered) return start;
    // The command line can add full screen to a remembered plain window but cannot take a
    // remembered full screen away.
    start.fullscreen = commandLineFullscreen || remembered->fullscreen;
    const WindowPlacement& last = *remembered;
    const auto on = [&](auto fits) {
        return std::any_of(displays.begin(), displays.end(), [&](const SDL_Rect& display) { return fits(display, last); });
    };
    if (on(Contains)) {
        start.size = SDL_Point{last.width, last.height};
        start.position = SDL_Point{last.x, last.y};
    } else if (on(SizeFits)) {
        start.size = SDL_Point{last.width, last.height};
        log.Debug(log_items::kWindowOffDisplays, last.x, last.y);
    } else {
        log.Debug(log_items::kWindowLargerThanDisplays, last.width, last.height);
    }
    return start;
}

std::vector<SDL_Rect> ConnectedDisplays() {
    std::vector<SDL_Rect> displays;
    // A failed count is negative, so the loop does not run; with no displays, ChooseWindowStart
    // drops the remembered size and position.
    for (int i = 0, count = SDL_GetNumVideoDisplays(); i < count; ++i) {
        SDL_Rect bounds;
        if (SDL_GetDisplayBounds(i, &bounds) == 0) displays.push_back(bounds);
    }
    return displays;
}

}  // namespace platform::sdl
