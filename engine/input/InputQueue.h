// The one place that decides which input goes into which frame, for every backend. A backend
// only translates its native events into these calls, in the order they arrived; NextFrame takes
// out what the next frame sees.
//
// Nothing is lost or merged. An event that cannot share the frame with what is already in it
// waits for the next frame, and everything behind it waits too, so the order is kept:
// - a pointer's press and its release never share a frame: a quick tap that arrives between two
//   frames is pressed in one and released in the next, as a touch screen's tap is, and a second
//   press of the same pointer is a frame of its own;
// - the primary pointer changes at most once a frame (it is the first one pressed while none is
//   held), so the UI never sees a press and a release of two different pointers as one click;
// - committed text never shares a frame with a press or a release: a field reads the frame's text
//   after the press has moved the focus, so text typed just before a tap on the next field (or a
//   button that reads the field) would land in the wrong place;
// - a key's press and its release never share a frame;
// - committed text and a change of the text being composed wait for the next frame after a
//   Backspace, because a field applies a frame's text before its keys and ignores Backspace while
//   something is composed: a phone keyboard that replaces a word (deletions, then the new word)
//   stays in order.
// The text being composed is the latest one given, in order with the other events; committing
// text ends it.
#pragma once

#include <deque>
#include <string>

#include "engine/Input.h"

namespace engine {

class InputQueue {
public:
    void PointerDown(Vec2 canvasPoint, PointerId pointer = kMousePointer);
    // A move of a held pointer; a hover of the mouse while nothing is held moves the primary position.
    void PointerMove(Vec2 canvasPoint, PointerId pointer = kMousePointer);
    // A release of a pointer that is not down (its press went to another window) is dropped.
    void PointerUp(Vec2 canvasPoint, PointerId pointer = kMousePointer);
    void KeyDown(Key key);
    void KeyUp(Key key);
    void Text(std::string utf8);
    void Composition(std::string utf8);
    // The mouse wheel over a canvas point, in notches (positive: away from the user); the turns
    // before a frame add up, and the point is the pointer's while nothing is held.
    void Wheel(Vec2 canvasPoint, float notches);

    // The input of the next frame, taken out of the queue; valid until the next call.
    const InputState& NextFrame();
    // Whether anything waits for a later frame.
    bool empty() const { return events_.empty(); }

private:
    struct Event {
        enum class Kind { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, Text, Composition } kind;
        Vec2 point;
        PointerId pointer = kMousePointer;
        Key key = Key::Unknown;
        std::string text;
    };
    // Applies the event to the frame being made; false when it must wait for the next frame.
    bool Apply(const Event& event);
    bool ApplyPointerDown(const Event& event);
    bool ApplyPointerUp(const Event& event);
    bool ApplyPointerMove(const Event& event);
    Touch* Find(PointerId pointer);
    bool AnyPressOrRelease() const;

    std::deque<Event> events_;
    InputState state_;
    std::string composition_;
    float wheel_ = 0;
    Vec2 wheelPoint_;
    bool hasPrimary_ = false;  // a pointer is the primary one and held
    PointerId primary_ = kMousePointer;
};

}  // namespace engine
