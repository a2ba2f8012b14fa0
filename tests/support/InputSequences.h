// One table of input event sequences, each with what every frame must see, run against the
// engine's input queue and against each backend's translation of its native events (SDL, the
// browser, the headless app), so every backend counts every press the same way.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Input.h"

namespace input_sequences {

// One input step in a form that belongs to no backend. Down, Move and Up use `pointer` and
// `point`, Text uses `text`, and the key kinds use none of them.
struct Event {
    enum class Kind { Down, Move, Up, KeyDown, KeyUp, Text } kind;
    engine::PointerId pointer = 0;  // 0: the mouse (or the first finger), 1..: further fingers
    engine::Vec2 point;
    std::string text;
};

// These helpers fill Event by position, so its fields must keep the order kind, pointer, point,
// text.
inline Event Down(engine::PointerId p, engine::Vec2 at) { return {Event::Kind::Down, p, at, {}}; }
inline Event Move(engine::PointerId p, engine::Vec2 at) { return {Event::Kind::Move, p, at, {}}; }
inline Event Up(engine::PointerId p, engine::Vec2 at) { return {Event::Kind::Up, p, at, {}}; }
inline Event SpaceDown() { return {Event::Kind::KeyDown, 0, {}, {}}; }  // the keys are all Space
inline Event SpaceUp() { return {Event::Kind::KeyUp, 0, {}, {}}; }
inline Event Text(std::string text) { return {Event::Kind::Text, 0, {}, std::move(text)}; }

// What one frame sees of the primary pointer, of all pointers, of the space key and of text.
struct Seen {
    // The frame a press is seen in has both `down` and `held`; the release frame has `up` without
    // `held`.
    bool down = false;
    bool up = false;
    bool held = false;
    // Counted over all pointers, while the flags above follow the primary one: five fingers
    // landing together give began 5 but a single `down`.
    int began = 0;
    int ended = 0;
    // A finger still counts in the frame that sees it lift, so a tap's release frame expects 1 and
    // the frame after it 0.
    int touches = 0;
    engine::Vec2 position;
    bool spaceDown = false;
    bool spaceHeld = false;
    std::string text;
};

// `before` may be empty: the frame still runs and can see what earlier events left queued.
struct Frame {
    std::vector<Event> before;  // arrive between the previous frame and this one
    Seen seen;
};

struct Sequence {
    const char* name;
    std::vector<Frame> frames;
};

// The space and text fields keep their defaults, so a frame described by its pointer also demands
// that no key and no text is seen.
inline Seen Pointer(bool down, bool up, bool held, int began, int ended, int touches, engine::Vec2 position) {
    Seen seen;
    seen.down = down;
    seen.up = up;
    seen.held = held;
    seen.began = began;
    seen.ended = ended;
    seen.touches = touches;
    seen.position = position;
    return seen;
}
// A key released and pressed again shows no frame with the key up; the second press is told apart
// only by `spaceDown` being true once more.
inline Seen Space(bool down, bool held) {
    Seen seen;
    seen.spaceDown = down;
    seen.spaceHeld = held;
    return seen;
}
inline Seen Typed(std::string text) {
    Seen seen;
    seen.text = std::move(text);
    return seen;
}

// Reduces the engine's state to the compared fields. `began` and `ended` start at 0 because they
// are summed from the touches below.
inline Seen Observe(const engine::InputState& state) {
    Seen seen = Pointer(state.pointerDown, state.pointerUp, state.pointerHeld, 0, 0, state.touchCount, state.pointerPosition);
    seen.spaceDown = state.GetKeyDown(engine::Key::Space);
    seen.spaceHeld = state.GetKey(engine::Key::Space);
    seen.text = state.textTyped;
    for (const auto& touch : state.touches) {
        seen.began += touch.began;
        seen.ended += touch.ended;
    }
    return seen;
}

// The three points differ in both coordinates, so a position taken from the wrong event or finger
// shows up in the comparison.
inline const std::vector<Sequence>& Sequences() {
    constexpr engine::Vec2 a{100, 200};
    constexpr engine::Vec2 b{500, 900};
    constexpr engine::Vec2 c{300, 640};
    // Built on the first call and shared afterwards. A row may spread the events of one frame over
    // several: down, up, down, up of pointer 0 before frame 1 gives a press at a, a release, a
    // press at b, a release, then an idle frame. Presses of different fingers do share a frame,
    // but a release of the primary and a new finger's press do not.
    static const std::vector<Sequence> sequences = {
        {"a tap between two frames is pressed in one and released in the next",
         {{{Down(0, a), Up(0, b)}, Pointer(true, false, true, 1, 0, 1, a)},
          {{}, Pointer(false, true, false, 0, 1, 1, b)},
          {{}, Pointer(false, false, false, 0, 0, 0, b)}}},
        {"two presses inside one frame are two presses",
         {{{Down(0, a), Up(0, a), Down(0, b), Up(0, b)}, Pointer(true, false, true, 1, 0, 1, a)},
          {{}, Pointer(false, true, false, 0, 1, 1, a)},
          {{}, Pointer(true, false, true, 1, 0, 1, b)},
          {{}, Pointer(false, true, false, 0, 1, 1, b)},
          {{}, Pointer(false, false, false, 0, 0, 0, b)}}},
        {"a drag moves the held pointer and its release comes after the move",
         {{{Down(0, a), Move(0, c)}, Pointer(true, false, true, 1, 0, 1, c)},
          {{Move(0, b), Up(0, b)}, Pointer(false, true, false, 0, 1, 1, b)}}},
        {"text and a press never share a frame, in the order they came",
         {{{Text("小明"), Down(0, c), Up(0, c), Text("湯圓")}, Typed("小明")},
          {{}, Pointer(true, false, true, 1, 0, 1, c)},
          {{}, Pointer(false, true, false, 0, 1, 1, c)},
          {{}, Typed("湯圓")}}},
        {"two fingers down in one frame are two presses; the first is the primary pointer",
         {{{Down(0, a), Down(1, b)}, Pointer(true, false, true, 2, 0, 2, a)},
          {{Up(1, b)}, Pointer(false, false, true, 0, 1, 2, a)},
          {{Up(0, c)}, Pointer(false, true, false, 0, 1, 1, c)}}},
        {"five fingers at once",
         {{{Down(0, a), Down(1, b), Down(2, c), Down(3, a), Down(4, b)}, Pointer(true, false, true, 5, 0, 5, a)},
          {{Up(0, a), Up(1, b), Up(2, c), Up(3, a), Up(4, b)}, Pointer(false, true, false, 0, 5, 5, a)},
          {{}, Pointer(false, false, false, 0, 0, 0, a)}}},
        {"the primary lifts and another finger lands: a frame each",
         {{{Down(0, a)}, Pointer(true, false, true, 1, 0, 1, a)},
          {{Up(0, a), Down(1, b)}, Pointer(false, true, false, 0, 1, 1, a)},
          {{}, Pointer(true, false, true, 1, 0, 1, b)}}},
        {"a release without its press is dropped",
         {{{Up(0, a)}, Seen{}}, {{Down(0, b)}, Pointer(true, false, true, 1, 0, 1, b)}}},
        {"a key pressed and released between two frames is held for one",
         {{{SpaceDown(), SpaceUp()}, Space(true, true)},
          {{}, Space(false, false)},
          {{SpaceDown(), SpaceUp(), SpaceDown(), SpaceUp()}, Space(true, true)},
          {{}, Space(true, true)},  // released and pressed again
          {{}, Space(false, false)}}},
    };
    return sequences;
}

// Feeds each frame's events through `feed`, runs the frame with `next` and compares what it saw.
inline void Expect(const Sequence& sequence, const std::function<void(const Event&)>& feed,
                   const std::function<engine::InputState()>& next) {
    // Raised before use in the trace below, so failure messages number frames from 1.
    int index = 0;
    for (const Frame& frame : sequence.frames) {
        // The whole batch is fed before `next` runs once; running a frame between two events would
        // hide how the queue splits them.
        for (const Event& event : frame.before) feed(event);
        const Seen seen = Observe(next());
        const Seen& want = frame.seen;
        SCOPED_TRACE(std::string(sequence.name) + ", frame " + std::to_string(++index));
        EXPECT_EQ(seen.down, want.down);
        EXPECT_EQ(seen.up, want.up);
        EXPECT_EQ(seen.held, want.held);
        EXPECT_EQ(seen.began, want.began);
        EXPECT_EQ(seen.ended, want.ended);
        EXPECT_EQ(seen.touches, want.touches);
        // With no press, hold or release the position has no meaning here: Space and Typed leave
        // it at its default. The tolerance leaves room for floating-point rounding in a backend's
        // coordinates.
        if (want.down || want.up || want.held) {
            EXPECT_NEAR(seen.position.x, want.position.x, 0.01);
            EXPECT_NEAR(seen.position.y, want.position.y, 0.01);
        }
        EXPECT_EQ(seen.spaceDown, want.spaceDown);
        EXPECT_EQ(seen.spaceHeld, want.spaceHeld);
        EXPECT_EQ(seen.text, want.text);
    }
}

}  // namespace input_sequences
