#include "platform/sdl/Browser.h"

#include <SDL.h>

namespace platform::sdl {

void Browser::OpenURL(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) log_.Error("Cannot open \"" + url + "\" in the browser: " + SDL_GetError());
}

}  // namespace platform::sdl
