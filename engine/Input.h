// Input state of one frame, filled by the backend before the frame runs.
#pragma once

#include <set>
#include <string>

#include "engine/Math.h"

namespace engine {

enum class Key {
    Unknown, Space, Return, Escape, Backspace, Tab, Delete, Left, Right, Up, Down, F11,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
};

struct InputState {
    // Primary pointer (first mouse button or first touch), in canvas units: x right, y down,
    // 0..720 x 0..1280.
    bool pointerDown = false;  // went down this frame
    bool pointerUp = false;    // went up this frame
    bool pointerHeld = false;  // is down at the end of the frame
    Vec2 pointerPosition;
    int touchCount = 0;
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
