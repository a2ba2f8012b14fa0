/*
 * Feeds pointer, key and text events into an InputQueue and checks how they are spread over
 * frames. Events go in between frames, and NextFrame gives the state for one frame, holding back
 * whatever must not share it with an earlier event. The order in which events go in is part of
 * what is tested, and each state is read before the next is asked for.
 */
#include <gtest/gtest.h>

#include "platform/web/InputQueue.h"

namespace {

using platform::web::InputQueue;
using Kind = InputQueue::PointerKind;

TEST(InputQueue, ATapBetweenTwoFramesIsPressedInOneAndReleasedInTheNext) {
    InputQueue queue;
    queue.Pointer(Kind::Down, {100, 200}, 1);
    queue.Pointer(Kind::Up, {110, 210}, 0);

    // The release is already queued, but the frame shows the position of its own event: x is 100
    // from the press, not 110.
    const engine::InputState& pressed = queue.NextFrame();
    EXPECT_TRUE(pressed.pointerDown);
    EXPECT_FALSE(pressed.pointerUp);
    EXPECT_TRUE(pressed.pointerHeld);
    EXPECT_EQ(pressed.pointerPosition.x, 100);

    const engine::InputState& released = queue.NextFrame();
    EXPECT_FALSE(released.pointerDown);
    EXPECT_TRUE(released.pointerUp);
    EXPECT_FALSE(released.pointerHeld);
    EXPECT_EQ(released.pointerPosition.y, 210);

    const engine::InputState& idle = queue.NextFrame();
    EXPECT_FALSE(idle.pointerDown || idle.pointerUp || idle.pointerHeld);
}

TEST(InputQueue, TwoQuickTapsBecomeFourFramesAndNoneIsLost) {
    InputQueue queue;
    for (int i = 0; i < 2; ++i) {
        queue.Pointer(Kind::Down, {1, 1}, 1);
        queue.Pointer(Kind::Up, {1, 1}, 0);
    }
    int downs = 0;
    int ups = 0;
    // Two taps are four events with a frame for each; the fifth frame would show a press or
    // release handed out twice.
    for (int frame = 0; frame < 5; ++frame) {
        const engine::InputState& state = queue.NextFrame();
        downs += state.pointerDown;
        ups += state.pointerUp;
        EXPECT_FALSE(state.pointerDown && state.pointerUp);
    }
    EXPECT_EQ(downs, 2);
    EXPECT_EQ(ups, 2);
}

TEST(InputQueue, MovesFollowTheHeldPointerOnlyAndAStrayReleaseIsIgnored) {
    InputQueue queue;
    // Nothing is held yet, so neither the move nor the release counts, and the position stays at
    // 0.
    queue.Pointer(Kind::Move, {5, 5}, 0);
    queue.Pointer(Kind::Up, {6, 6}, 0);
    const engine::InputState& before = queue.NextFrame();
    EXPECT_FALSE(before.pointerUp);
    EXPECT_EQ(before.pointerPosition.x, 0);

    queue.Pointer(Kind::Down, {10, 10}, 2);
    queue.NextFrame();
    queue.Pointer(Kind::Move, {30, 40}, 2);
    const engine::InputState& dragged = queue.NextFrame();
    EXPECT_TRUE(dragged.pointerHeld);
    EXPECT_EQ(dragged.pointerPosition.x, 30);
    EXPECT_EQ(dragged.touchCount, 2);
}

TEST(InputQueue, KeysTextAndComposition) {
    InputQueue queue;
    EXPECT_TRUE(queue.Key("Backspace", true));
    EXPECT_TRUE(queue.Key("Backspace", false));
    EXPECT_FALSE(queue.Key("MediaPlayPause", true));
    queue.Text("小");
    queue.Text("明");
    // Composition doesn't wait in line: it is set last, yet the first frame has it while the text
    // typed before it is still held back.
    queue.Composition("ㄒㄧㄠ");

    const engine::InputState& first = queue.NextFrame();
    EXPECT_TRUE(first.GetKeyDown(engine::Key::Backspace));
    EXPECT_TRUE(first.GetKey(engine::Key::Backspace));
    EXPECT_EQ(first.textTyped, "");  // behind the key release, which waits for the next frame
    EXPECT_EQ(first.composition, "ㄒㄧㄠ");

    // A key release and the text after it may share a frame, and the two pieces of text arrive
    // joined in typing order.
    const engine::InputState& second = queue.NextFrame();
    EXPECT_FALSE(second.GetKey(engine::Key::Backspace));
    EXPECT_EQ(second.textTyped, "小明");

    queue.Composition("");
    EXPECT_EQ(queue.NextFrame().textTyped, "");
    EXPECT_EQ(queue.NextFrame().composition, "");
}

// A field takes the frame's text after the frame's press has moved the focus: text typed just
// before a tap on the next field must arrive a frame ahead of the tap, and text after it behind.
TEST(InputQueue, TextAndATapNeverShareAFrame) {
    InputQueue queue;
    queue.Text("小明");
    queue.Pointer(Kind::Down, {360, 700}, 1);
    queue.Pointer(Kind::Up, {360, 700}, 0);
    queue.Text("湯圓");

    struct Frame {
        const char* text;
        bool down;
        bool up;
    };
    // Four events in, four frames out, in the same order. Unlike the key release above, a pointer
    // release keeps the text after it waiting for another frame.
    for (const Frame& expected : {Frame{"小明", false, false}, Frame{"", true, false}, Frame{"", false, true},
                                  Frame{"湯圓", false, false}}) {
        const engine::InputState& state = queue.NextFrame();
        EXPECT_EQ(state.textTyped, expected.text);
        EXPECT_EQ(state.pointerDown, expected.down) << expected.text;
        EXPECT_EQ(state.pointerUp, expected.up) << expected.text;
    }
}

TEST(InputQueue, KeyCodes) {
    using engine::Key;
    struct Case {
        const char* code;
        Key key;
    };
    // A code has to match whole: Key and Digit without their last character, a lower-case letter,
    // and F1 as the beginning of F11 give Unknown. Both Enter keys become Return.
    for (const Case& c : {Case{"KeyA", Key::A}, Case{"KeyZ", Key::Z}, Case{"Digit0", Key::Num0}, Case{"Digit9", Key::Num9},
                          Case{"Enter", Key::Return}, Case{"NumpadEnter", Key::Return}, Case{"ArrowDown", Key::Down},
                          Case{"F11", Key::F11}, Case{"Key", Key::Unknown}, Case{"Keya", Key::Unknown},
                          Case{"Digit", Key::Unknown}, Case{"F1", Key::Unknown}})
        EXPECT_EQ(platform::web::KeyFromCode(c.code), c.key) << c.code;
}

}  // namespace
