// Window events into canvas input: the letterbox fit, and every press arriving exactly once, in
// the frame the engine's input queue gives it.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/CanvasSize.h"
#include "platform/sdl/Fit.h"
#include "platform/sdl/InputTranslator.h"
#include "tests/support/InputSequences.h"

namespace {

// Builds SDL events by hand, passes them through an InputTranslator into an InputQueue and checks
// the frame states that NextFrame returns. Positions start in window units or as fractions of the
// window, become output pixels through the display density, and become canvas units through the
// Fit, which is also tested alone. Events handled before a NextFrame call show up in the state it
// returns, so the order of Handle and NextFrame calls is part of what is checked.
constexpr engine::Vec2 kCanvas = engine::kCanvasSize;

struct FitCase {
    engine::Vec2 output;
    float scale;
    engine::Vec2 offset;
};

TEST(Fit, ScalesTheCanvasAsLargeAsFitsAndCentresIt) {
    const FitCase cases[] = {
        {{720, 1280}, 1, {0, 0}},     {{1440, 1280}, 1, {360, 0}},  {{360, 1280}, 0.5f, {0, 320}},
        {{1080, 1920}, 1.5f, {0, 0}}, {{1920, 1080}, 0.84375f, {656.25f, 0}},
    };
    for (const auto& c : cases) {
        platform::sdl::Fit fit = platform::sdl::Fit::Of(kCanvas, c.output);
        EXPECT_FLOAT_EQ(fit.scale, c.scale) << c.output.x << "x" << c.output.y;
        EXPECT_FLOAT_EQ(fit.offset.x, c.offset.x);
        EXPECT_FLOAT_EQ(fit.offset.y, c.offset.y);
        // Going to output pixels and back must return the far corner; the tolerance allows for
        // float rounding in the scale.
        engine::Vec2 corner = fit.ToCanvas(fit.ToOutput(engine::Vec2{720, 1280}));
        EXPECT_NEAR(corner.x, 720, 1e-3);
        EXPECT_NEAR(corner.y, 1280, 1e-3);
    }
}

// The event is zeroed first, so fields not set here are 0. A which of SDL_TOUCH_MOUSEID marks a
// mouse event that SDL made from a touch.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.which = which;
    event.button.x = x;
    event.button.y = y;
    return event;
}

// SDL gives finger positions as fractions of the window from 0 to 1, not in window units as for
// the mouse.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = id;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

class Translator : public testing::Test {
protected:
    // A 720 x 640 window of a 2x display: 1440 x 1280 pixels, canvas at 1:1 with bars of 360.
    void SetUp() override {
        mapping_.windowSize = {720, 640};
        mapping_.pixelsPerWindowUnit = {2, 2};
        mapping_.fit = platform::sdl::Fit::Of(kCanvas, {1440, 1280});
    }
    platform::sdl::CanvasMapping mapping_;
    engine::InputQueue queue_;
    // Built from queue_, which must therefore stay declared above it.
    platform::sdl::InputTranslator input_{queue_};
};

TEST_F(Translator, MapsAClickThroughTheDisplayDensityAndTheBars) {
    // 200 window units are 400 pixels, less the bar of 360 gives 40; 100 units down are 200 pixels
    // with no bar above.
    input_.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 200, 100), mapping_);
    const auto& state = queue_.NextFrame();
    EXPECT_TRUE(state.pointerDown);
    EXPECT_FLOAT_EQ(state.pointerPosition.x, 40);
    EXPECT_FLOAT_EQ(state.pointerPosition.y, 200);
    input_.Handle(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f), mapping_);
    EXPECT_FLOAT_EQ(queue_.NextFrame().touches.back().position.y, 640);
}

// Pointer 0 of the table is the mouse, the others are fingers with SDL's own (large) ids; the
// window shows the canvas at 1:1 with bars of 360 window units on either side.
TEST_F(Translator, EverySequenceOfTheTable) {
    for (const auto& sequence : input_sequences::Sequences()) {
        // A new queue and translator for each sequence, so that a key or pointer left down cannot
        // reach the next one.
        engine::InputQueue queue;
        platform::sdl::InputTranslator translator{queue};
        // The inverse of the mapping: canvas 40 becomes 20 + 180 = 200 window units. The cast
        // drops a half, so canvas 41 also gives 200 and comes back as 40.
        auto windowX = [](engine::Vec2 p) { return static_cast<int>(p.x / 2 + 360 / 2); };
        auto windowY = [](engine::Vec2 p) { return static_cast<int>(p.y / 2); };
        input_sequences::Expect(
            sequence,
            [&](const input_sequences::Event& e) {
                using Kind = input_sequences::Event::Kind;
                const bool mouse = e.pointer == 0;
                const SDL_FingerID finger = 1000 + e.pointer;
                // The bar is added before dividing by the width in pixels, so canvas x 360 lies at
                // 0.5.
                const float nx = (e.point.x + 360) / 1440;
                const float ny = e.point.y / 1280;
                SDL_Event event{};
                switch (e.kind) {
                    case Kind::Down:
                        event = mouse ? MouseButton(SDL_MOUSEBUTTONDOWN, windowX(e.point), windowY(e.point))
                                      : Finger(SDL_FINGERDOWN, finger, nx, ny);
                        break;
                    case Kind::Up:
                        event = mouse ? MouseButton(SDL_MOUSEBUTTONUP, windowX(e.point), windowY(e.point))
                                      : Finger(SDL_FINGERUP, finger, nx, ny);
                        break;
                    case Kind::Move:
                        if (mouse) {
                            event.type = SDL_MOUSEMOTION;
                            event.motion.x = windowX(e.point);
                            event.motion.y = windowY(e.point);
                        } else {
                            event = Finger(SDL_FINGERMOTION, finger, nx, ny);
                        }
                        break;
                    case Kind::KeyDown:
                    case Kind::KeyUp:
                        event.type = e.kind == Kind::KeyDown ? SDL_KEYDOWN : SDL_KEYUP;
                        event.key.keysym.sym = SDLK_SPACE;
                        break;
                    case Kind::Text:
                        event.type = SDL_TEXTINPUT;
                        SDL_strlcpy(event.text.text, e.text.c_str(), sizeof event.text.text);
                        break;
                }
                translator.Handle(event, mapping_);
            },
            [&queue] { return queue.NextFrame(); });
    }
}

TEST_F(Translator, TheMouseEventsCopiedFromATouchPressNothing) {
    input_.Handle(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f), mapping_);
    // The copy lies where the finger is, at half of 720 x 640, and only its which tells it from a
    // real click.
    input_.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 360, 320, SDL_TOUCH_MOUSEID), mapping_);
    EXPECT_EQ(queue_.NextFrame().touchCount, 1);
    input_.Handle(MouseButton(SDL_MOUSEBUTTONUP, 360, 320, SDL_TOUCH_MOUSEID), mapping_);
    // The copied release must not end the press, because the finger is still down.
    EXPECT_TRUE(queue_.NextFrame().pointerHeld);
    input_.Handle(Finger(SDL_FINGERUP, 7, 0.5f, 0.5f), mapping_);
    EXPECT_TRUE(queue_.NextFrame().pointerUp);
    EXPECT_EQ(queue_.NextFrame().touchCount, 0);
}

TEST_F(Translator, KeysTextAndComposition) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_RETURN;
    input_.Handle(key, mapping_);
    // A different key from the first, so that a repeat wrongly taken as a press would show up as
    // A.
    key.key.repeat = 1;
    key.key.keysym.sym = SDLK_a;
    input_.Handle(key, mapping_);
    SDL_Event editing{};
    editing.type = SDL_TEXTEDITING;
    SDL_strlcpy(editing.edit.text, "ㄊㄨ", sizeof editing.edit.text);
    input_.Handle(editing, mapping_);
    EXPECT_EQ(queue_.NextFrame().composition, "ㄊㄨ");
    SDL_Event typed{};
    typed.type = SDL_TEXTINPUT;
    SDL_strlcpy(typed.text.text, "兔", sizeof typed.text.text);
    input_.Handle(typed, mapping_);

    const auto& state = queue_.NextFrame();
    // Return went down before the previous frame and was never released, so it still reads as down
    // here.
    EXPECT_TRUE(state.GetKey(engine::Key::Return));
    EXPECT_FALSE(state.GetKey(engine::Key::A)) << "a key held down repeats nothing";
    EXPECT_EQ(state.textTyped, "兔");
    EXPECT_EQ(state.composition, "") << "committing ends the composition";
}

}  // namespace
