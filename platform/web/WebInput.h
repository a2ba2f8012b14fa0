// The browser's input events translated into the engine's input queue, which decides what each
// frame sees: pointer events (mouse, pen and every finger, each by its pointerId), keys by
// KeyboardEvent.code, and the hidden input's committed and composed text.
#pragma once

#include <string>
#include <string_view>

#include "engine/input/InputQueue.h"

namespace platform::web {

// The engine's key for a KeyboardEvent.code ("KeyA", "Digit1", "Enter"...); Unknown otherwise.
engine::Key KeyFromCode(std::string_view code);

class WebInput {
public:
    enum class PointerKind { Down, Move, Up };

    void Pointer(PointerKind kind, engine::PointerId pointerId, engine::Vec2 canvasPoint);
    // False for a key the engine does not know (the event is left to the browser).
    bool Key(std::string_view code, bool down);
    void Text(std::string text) { queue_.Text(std::move(text)); }
    void Composition(std::string text) { queue_.Composition(std::move(text)); }
    // The mouse wheel over a canvas point, in notches (positive: away from the user).
    void Wheel(engine::Vec2 canvasPoint, float notches) { queue_.Wheel(canvasPoint, notches); }

    // The input of the next frame, taken out of the queue.
    const engine::InputState& NextFrame() { return queue_.NextFrame(); }
    // Events wait for later frames.
    bool Pending() const { return !queue_.empty(); }

private:
    engine::InputQueue queue_;
};

}  // namespace platform::web
