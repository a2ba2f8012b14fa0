// Window events into canvas input: the letterbox fit, and every press arriving exactly once.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/CanvasSize.h"
#include "platform/sdl/Fit.h"
#include "platform/sdl/InputTranslator.h"

namespace {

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
        sdl::Fit fit = sdl::Fit::Of(kCanvas, c.output);
        EXPECT_FLOAT_EQ(fit.scale, c.scale) << c.output.x << "x" << c.output.y;
        EXPECT_FLOAT_EQ(fit.offset.x, c.offset.x);
        EXPECT_FLOAT_EQ(fit.offset.y, c.offset.y);
        engine::Vec2 corner = fit.ToCanvas(fit.ToOutput(engine::Vec2{720, 1280}));
        EXPECT_NEAR(corner.x, 720, 1e-3);
        EXPECT_NEAR(corner.y, 1280, 1e-3);
    }
}

SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.which = which;
    event.button.x = x;
    event.button.y = y;
    return event;
}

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
        mapping_.fit = sdl::Fit::Of(kCanvas, {1440, 1280});
    }
    sdl::CanvasMapping mapping_;
    sdl::InputTranslator input_;
};

TEST_F(Translator, MapsAClickThroughTheDisplayDensityAndTheBars) {
    input_.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 200, 100), mapping_);
    const auto& state = input_.state();
    EXPECT_TRUE(state.pointerDown);
    EXPECT_TRUE(state.pointerHeld);
    EXPECT_FLOAT_EQ(state.pointerPosition.x, 40);
    EXPECT_FLOAT_EQ(state.pointerPosition.y, 200);
    EXPECT_EQ(state.touchCount, 1);
    input_.EndFrame();
    EXPECT_FALSE(input_.state().pointerDown);
    EXPECT_TRUE(input_.state().pointerHeld);
    input_.Handle(MouseButton(SDL_MOUSEBUTTONUP, 200, 100), mapping_);
    EXPECT_TRUE(input_.state().pointerUp);
    EXPECT_FALSE(input_.state().pointerHeld);
}

TEST_F(Translator, ATouchAndTheMouseEventsCopiedFromItPressOnce) {
    input_.Handle(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f), mapping_);
    input_.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 360, 320, SDL_TOUCH_MOUSEID), mapping_);
    input_.Handle(Finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f), mapping_);
    const auto& state = input_.state();
    EXPECT_TRUE(state.pointerDown);
    EXPECT_FLOAT_EQ(state.pointerPosition.x, 360);
    EXPECT_FLOAT_EQ(state.pointerPosition.y, 640);
    EXPECT_EQ(state.touchCount, 2);
    input_.EndFrame();
    input_.Handle(Finger(SDL_FINGERUP, 8, 0.9f, 0.9f), mapping_);
    EXPECT_FALSE(input_.state().pointerUp) << "only the first finger is the pointer";
    input_.Handle(MouseButton(SDL_MOUSEBUTTONUP, 360, 320, SDL_TOUCH_MOUSEID), mapping_);
    input_.Handle(Finger(SDL_FINGERUP, 7, 0.5f, 0.5f), mapping_);
    EXPECT_TRUE(input_.state().pointerUp);
    input_.EndFrame();
    EXPECT_EQ(input_.state().touchCount, 0);
}

TEST_F(Translator, KeysTextAndCompositionLastOneFrame) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_RETURN;
    input_.Handle(key, mapping_);
    key.key.repeat = 1;
    key.key.keysym.sym = SDLK_a;
    input_.Handle(key, mapping_);
    SDL_Event editing{};
    editing.type = SDL_TEXTEDITING;
    SDL_strlcpy(editing.edit.text, "ㄊㄨ", sizeof editing.edit.text);
    input_.Handle(editing, mapping_);
    EXPECT_EQ(input_.state().composition, "ㄊㄨ");
    SDL_Event typed{};
    typed.type = SDL_TEXTINPUT;
    SDL_strlcpy(typed.text.text, "兔", sizeof typed.text.text);
    input_.Handle(typed, mapping_);

    const auto& state = input_.state();
    EXPECT_TRUE(state.GetKeyDown(engine::Key::Return));
    EXPECT_FALSE(state.GetKeyDown(engine::Key::A)) << "a key held down repeats nothing";
    EXPECT_EQ(state.textTyped, "兔");
    EXPECT_EQ(state.composition, "") << "committing ends the composition";
    input_.EndFrame();
    EXPECT_FALSE(input_.state().GetKeyDown(engine::Key::Return));
    EXPECT_TRUE(input_.state().GetKey(engine::Key::Return));
    EXPECT_EQ(input_.state().textTyped, "");
}

TEST_F(Translator, TextAndAPressWaitForEachOtherAcrossFrames) {
    SDL_Event typed{};
    typed.type = SDL_TEXTINPUT;
    SDL_strlcpy(typed.text.text, "小明", sizeof typed.text.text);
    const SDL_Event press = MouseButton(SDL_MOUSEBUTTONDOWN, 360, 700);
    const SDL_Event release = MouseButton(SDL_MOUSEBUTTONUP, 360, 700);

    EXPECT_FALSE(input_.MustWaitForNextFrame(typed));
    input_.Handle(typed, mapping_);
    EXPECT_TRUE(input_.MustWaitForNextFrame(press)) << "text typed first: the press waits";
    EXPECT_TRUE(input_.MustWaitForNextFrame(release));
    input_.EndFrame();

    EXPECT_FALSE(input_.MustWaitForNextFrame(press));
    input_.Handle(press, mapping_);
    EXPECT_TRUE(input_.MustWaitForNextFrame(typed)) << "pressed first: the text waits";
    EXPECT_FALSE(input_.MustWaitForNextFrame(release));
    input_.EndFrame();
    EXPECT_FALSE(input_.MustWaitForNextFrame(typed));
}

}  // namespace
