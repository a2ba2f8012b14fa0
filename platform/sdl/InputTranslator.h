// Turns SDL's events into the engine's input queue: the left mouse button is one pointer and
// each finger another (SDL is told not to copy touches into mouse events or the other way round,
// so nothing arrives twice), keys, committed text and the IME's composition. Which frame each
// one lands in is the queue's business.
#pragma once

#include <SDL.h>

#include <map>

#include "engine/Input.h"
#include "engine/input/InputQueue.h"
#include "platform/sdl/CanvasMapping.h"

namespace platform::sdl {

engine::Key KeyFromSdl(SDL_Keycode key);

class InputTranslator {
public:
    explicit InputTranslator(engine::InputQueue& queue) : queue_(queue) {}
    void Handle(const SDL_Event& event, const CanvasMapping& mapping);

private:
    // The pointer of a finger, numbered from 1 (0 is the mouse) for as long as it is down.
    engine::PointerId FingerPointer(SDL_FingerID finger);

    engine::InputQueue& queue_;
    std::map<SDL_FingerID, engine::PointerId> fingers_;
    engine::PointerId nextFinger_ = 1;
};

}  // namespace platform::sdl
