// The engine's input queue decides which frame each event lands in; the headless app feeds it
// as every backend does. Both run the shared table of event sequences.
#include <gtest/gtest.h>

#include "engine/input/InputQueue.h"
#include "tests/support/InputSequences.h"
#include "tests/support/TestApp.h"

namespace {

using input_sequences::Event;

TEST(InputQueue, EverySequenceOfTheTable) {
    for (const auto& sequence : input_sequences::Sequences()) {
        engine::InputQueue queue;
        input_sequences::Expect(
            sequence,
            [&queue](const Event& e) {
                switch (e.kind) {
                    case Event::Kind::Down: queue.PointerDown(e.point, e.pointer); break;
                    case Event::Kind::Move: queue.PointerMove(e.point, e.pointer); break;
                    case Event::Kind::Up: queue.PointerUp(e.point, e.pointer); break;
                    case Event::Kind::KeyDown: queue.KeyDown(engine::Key::Space); break;
                    case Event::Kind::KeyUp: queue.KeyUp(engine::Key::Space); break;
                    case Event::Kind::Text: queue.Text(e.text); break;
                }
            },
            [&queue] { return queue.NextFrame(); });
    }
}

TEST(InputQueue, TheHeadlessAppFeedsEverySequenceOfTheTable) {
    for (const auto& sequence : input_sequences::Sequences()) {
        testing_support::TestApp t;
        input_sequences::Expect(
            sequence,
            [&t](const Event& e) {
                switch (e.kind) {
                    case Event::Kind::Down: t.app.PointerDown(e.point, e.pointer); break;
                    case Event::Kind::Move: t.app.PointerMove(e.point, e.pointer); break;
                    case Event::Kind::Up: t.app.PointerUp(e.point, e.pointer); break;
                    case Event::Kind::KeyDown: t.app.KeyDown(engine::Key::Space); break;
                    case Event::Kind::KeyUp: t.app.KeyUp(engine::Key::Space); break;
                    case Event::Kind::Text: t.app.Type(e.text); break;
                }
            },
            [&t] {
                t.app.Frame();
                return t.runtime().screenInput();
            });
    }
}

TEST(InputQueue, CompositionIsTheLatestAndCommittingEndsIt) {
    engine::InputQueue queue;
    queue.Composition("ㄒ");
    queue.Composition("ㄒㄧㄠ");
    EXPECT_EQ(queue.NextFrame().composition, "ㄒㄧㄠ");
    EXPECT_EQ(queue.NextFrame().composition, "ㄒㄧㄠ") << "it stays until changed";
    queue.Text("小");
    const engine::InputState& committed = queue.NextFrame();
    EXPECT_EQ(committed.composition, "");
    EXPECT_EQ(committed.textTyped, "小");
}

// A phone keyboard that replaces a word sends its deletions, then the new text or composition:
// each Backspace has a frame of its own and what follows comes after the last, because a field
// applies a frame's text before its keys and ignores Backspace while something is composed.
TEST(InputQueue, DeletionsThenTheReplacementStayInOrder) {
    for (const bool composed : {false, true}) {
        engine::InputQueue queue;
        for (int i = 0; i < 2; ++i) {
            queue.KeyDown(engine::Key::Backspace);
            queue.KeyUp(engine::Key::Backspace);
        }
        if (composed)
            queue.Composition("hello");
        else
            queue.Text("hello");
        for (int frame = 0; frame < 2; ++frame) {
            const engine::InputState& deleting = queue.NextFrame();
            EXPECT_TRUE(deleting.GetKeyDown(engine::Key::Backspace)) << frame;
            EXPECT_EQ(deleting.textTyped + deleting.composition, "") << frame;
        }
        const engine::InputState& replaced = queue.NextFrame();
        EXPECT_FALSE(replaced.GetKeyDown(engine::Key::Backspace));
        EXPECT_EQ(composed ? replaced.composition : replaced.textTyped, "hello");
        EXPECT_TRUE(queue.empty());
    }
}

TEST(InputQueue, AHoveringMouseMovesThePointerButAHeldFingerKeepsIt) {
    engine::InputQueue queue;
    queue.PointerMove({10, 20});
    EXPECT_EQ(queue.NextFrame().pointerPosition.x, 10);
    queue.PointerDown({300, 300}, 7);
    queue.PointerMove({50, 50});  // the mouse, not pressed, while a finger holds
    const engine::InputState& state = queue.NextFrame();
    EXPECT_EQ(state.pointerPosition.x, 300);
    EXPECT_TRUE(queue.empty());
}

}  // namespace
