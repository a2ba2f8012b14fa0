/*
 * A failed open is only logged, while a share leaves its result in outcome_ until TakeShareOutcome
 * empties it; a later share overwrites a result not yet taken.
 */
#include "platform/sdl/Browser.h"

#include <SDL.h>

namespace platform::sdl {

void Browser::OpenURL(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) log_.Error("Cannot open \"" + url + "\" in the browser: " + SDL_GetError());
}

void Browser::Share(const std::string& text, const std::string& address) {
    if (SDL_SetClipboardText(engine::ClipboardShare(text, address).c_str()) == 0) {
        outcome_ = engine::ShareOutcome::Copied;
        return;
    }
    log_.Error(std::string("Cannot copy the share text to the clipboard: ") + SDL_GetError());
    outcome_ = engine::ShareOutcome::Failed;
}

}  // namespace platform::sdl
