// The browser's input events, queued as they arrive between frames, turned into the engine's
// input of one frame. A press and its release never land in the same frame: a quick tap that
// the browser delivers between two frames is pressed in one and released in the next, as a
// touch screen's tap is. Committed text never shares a frame with a press or a release either:
// a field reads the frame's text after the press has moved the focus, so text typed just before
// a tap on the next field (or on a button that reads the field) would land in the wrong place.
#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "engine/Input.h"

namespace platform::web {

// The engine's key for a KeyboardEvent.code ("KeyA", "Digit1", "Enter"...); Unknown otherwise.
engine::Key KeyFromCode(std::string_view code);

class InputQueue {
public:
    enum class PointerKind { Down, Move, Up };

    void Pointer(PointerKind kind, engine::Vec2 canvasPoint, int touches);
    // False for a key the engine does not know (the event is left to the browser).
    bool Key(std::string_view code, bool down);
    void Text(std::string text);
    void Composition(std::string text);
    // The mouse wheel over a canvas point, in notches (positive: away from the user).
    void Wheel(engine::Vec2 canvasPoint, float notches);

    // The input of the next frame, taken out of the queue.
    const engine::InputState& NextFrame();

private:
    struct Event {
        enum class Kind { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, Text } kind;
        engine::Vec2 point;
        int touches = 0;
        engine::Key key = engine::Key::Unknown;
        std::string text;
    };
    // Applies the event unless it must wait for the next frame.
    bool Apply(const Event& event);

    std::deque<Event> events_;
    engine::InputState state_;
    std::string composition_;
    float wheel_ = 0;
    engine::Vec2 wheelPoint_;
};

}  // namespace platform::web
