#include "platform/sdl/TextInputSwitch.h"

#include <SDL.h>

#include <cmath>

namespace platform::sdl {

TextInputSwitch::TextInputSwitch(const CanvasMapping& mapping, engine::InputQueue& input) : mapping_(mapping), input_(input) {
    // SDL starts with text input on; the game wants it only for a focused field.
    SDL_StopTextInput();
}

void TextInputSwitch::SetTextInputActive(bool active, engine::Rect canvasRect) {
    active_ = active;
    input_.Composition("");
    if (!active) {
        SDL_StopTextInput();
        return;
    }
    engine::Rect r = mapping_.ToWindow(canvasRect);
    SDL_Rect area{static_cast<int>(std::lround(r.x)), static_cast<int>(std::lround(r.y)),
                  static_cast<int>(std::lround(r.w)), static_cast<int>(std::lround(r.h))};
    SDL_SetTextInputRect(&area);
    SDL_StartTextInput();
}

}  // namespace platform::sdl
