// The browser's events, as the page's script hands them over, run through the shared table of
// event sequences; and the translation of key codes.
#include <gtest/gtest.h>

#include "platform/web/WebInput.h"
#include "tests/support/InputSequences.h"

namespace {

using input_sequences::Event;
using platform::web::WebInput;

TEST(WebInput, EverySequenceOfTheTable) {
    for (const auto& sequence : input_sequences::Sequences()) {
        WebInput input;
        input_sequences::Expect(
            sequence,
            [&input](const Event& e) {
                // Pointer ids as a browser gives them: the mouse is 1, fingers count on from there.
                const engine::PointerId id = e.pointer + 1;
                switch (e.kind) {
                    case Event::Kind::Down: input.Pointer(WebInput::PointerKind::Down, id, e.point); break;
                    case Event::Kind::Move: input.Pointer(WebInput::PointerKind::Move, id, e.point); break;
                    case Event::Kind::Up: input.Pointer(WebInput::PointerKind::Up, id, e.point); break;
                    case Event::Kind::KeyDown: EXPECT_TRUE(input.Key("Space", true)); break;
                    case Event::Kind::KeyUp: EXPECT_TRUE(input.Key("Space", false)); break;
                    case Event::Kind::Text: input.Text(e.text); break;
                }
            },
            [&input] { return input.NextFrame(); });
    }
    EXPECT_FALSE(WebInput().Key("MediaPlayPause", true)) << "left to the browser";
}

TEST(WebInput, KeyCodes) {
    using engine::Key;
    struct Case {
        const char* code;
        Key key;
    };
    for (const Case& c : {Case{"KeyA", Key::A}, Case{"KeyZ", Key::Z}, Case{"Digit0", Key::Num0}, Case{"Digit9", Key::Num9},
                          Case{"Enter", Key::Return}, Case{"NumpadEnter", Key::Return}, Case{"ArrowDown", Key::Down},
                          Case{"F11", Key::F11}, Case{"Key", Key::Unknown}, Case{"Keya", Key::Unknown},
                          Case{"Digit", Key::Unknown}, Case{"F1", Key::Unknown}})
        EXPECT_EQ(platform::web::KeyFromCode(c.code), c.key) << c.code;
}

}  // namespace
