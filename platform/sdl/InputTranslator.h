// Turns SDL's events into the engine's input of one frame: the primary pointer from the left
// mouse button or the first finger (SDL is told not to copy touches into mouse events or the
// other way round, so nothing arrives twice), keys, committed text and the IME's composition.
// Scripted runs inject the same input through the same state.
#pragma once

#include <SDL.h>

#include <set>
#include <string>

#include "engine/Input.h"
#include "platform/sdl/CanvasMapping.h"

namespace sdl {

engine::Key KeyFromSdl(SDL_Keycode key);

class InputTranslator {
public:
    void Handle(const SDL_Event& event, const CanvasMapping& mapping);
    // Committed text and a press or release never share a frame: a field reads the frame's text
    // after the press has moved the focus, so either one waits for the next frame when the other
    // is already in this one.
    bool MustWaitForNextFrame(const SDL_Event& event) const;
    const engine::InputState& state() const { return next_; }

    void PointerDown(engine::Vec2 canvasPoint);
    void PointerUp(engine::Vec2 canvasPoint);
    void KeyDown(engine::Key key);
    void KeyUp(engine::Key key);
    void Type(const std::string& text);
    void Compose(const std::string& text) { next_.composition = text; }
    void ClearComposition() { next_.composition.clear(); }

    // After a frame has used the input: clears what happened only during that frame.
    void EndFrame();

private:
    void CountTouches();

    engine::InputState next_;
    std::set<SDL_FingerID> fingers_;
    SDL_FingerID primaryFinger_ = 0;
    bool fingerHeld_ = false;
    bool mouseHeld_ = false;
};

}  // namespace sdl
