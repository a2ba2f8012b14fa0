// Input state of one frame, made by the engine's input queue (engine/input/InputQueue.h) from
// what a backend reported since the previous frame.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

enum class Key {
    Unknown, Space, Return, Escape, Backspace, Tab, Delete, Left, Right, Up, Down, F11,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
};

// Names one pointer for as long as it is down: the mouse button or one finger. Backends choose
// the numbers; the mouse of the desktop and the scripted pointer are kMousePointer.
using PointerId = std::int64_t;
inline constexpr PointerId kMousePointer = 0;

// One pointer that was down during the frame, in canvas units.
struct Touch {
    PointerId id = kMousePointer;
    Vec2 position;
    bool began = false;  // pressed this frame
    bool ended = false;  // released this frame (no longer held at the end of it)
};

struct InputState {
    // Primary pointer (the first one pressed while none was held), in canvas units: x right,
    // y down, 0..720 x 0..1280.
    bool pointerDown = false;  // went down this frame
    bool pointerUp = false;    // went up this frame
    bool pointerHeld = false;  // is down at the end of the frame
    Vec2 pointerPosition;
    // Pointers down during the frame (the primary among them), in the order they were pressed.
    std::vector<Touch> touches;
    int touchCount = 0;  // touches.size()
    // Mouse wheel turned this frame, in notches: positive away from the user (scroll up).
    float wheel = 0;

    std::set<Key> keysDown;  // pressed this frame
    std::set<Key> keysHeld;  // down at the end of the frame

    std::string textTyped;    // committed text input of this frame (UTF-8)
    std::string composition;  // IME text being composed, shown but not yet committed

    bool GetKeyDown(Key key) const { return keysDown.contains(key); }
    bool GetKey(Key key) const { return keysHeld.contains(key); }
};

}  // namespace engine
