#include "platform/sdl/InputTranslator.h"

#include <algorithm>
#include <utility>

namespace sdl {

engine::Key KeyFromSdl(SDL_Keycode key) {
    using engine::Key;
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Num0) + (key - SDLK_0));
    static constexpr std::pair<SDL_Keycode, Key> kNamed[] = {
        {SDLK_SPACE, Key::Space},   {SDLK_RETURN, Key::Return}, {SDLK_KP_ENTER, Key::Return},
        {SDLK_ESCAPE, Key::Escape}, {SDLK_BACKSPACE, Key::Backspace}, {SDLK_TAB, Key::Tab},
        {SDLK_DELETE, Key::Delete}, {SDLK_LEFT, Key::Left},     {SDLK_RIGHT, Key::Right},
        {SDLK_UP, Key::Up},         {SDLK_DOWN, Key::Down},     {SDLK_F11, Key::F11},
    };
    for (auto [sdlKey, engineKey] : kNamed)
        if (sdlKey == key) return engineKey;
    return Key::Unknown;
}

void InputTranslator::Handle(const SDL_Event& event, const CanvasMapping& mapping) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT || event.button.which == SDL_TOUCH_MOUSEID) break;
            mouseHeld_ = true;
            PointerDown(mapping.FromWindow({static_cast<float>(event.button.x), static_cast<float>(event.button.y)}));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT || event.button.which == SDL_TOUCH_MOUSEID || !mouseHeld_) break;
            mouseHeld_ = false;
            PointerUp(mapping.FromWindow({static_cast<float>(event.button.x), static_cast<float>(event.button.y)}));
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID || fingerHeld_) break;
            next_.pointerPosition = mapping.FromWindow({static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)});
            break;
        case SDL_MOUSEWHEEL:
            next_.wheel += event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.preciseY : event.wheel.preciseY;
            break;
        case SDL_FINGERDOWN:
            fingers_.insert(event.tfinger.fingerId);
            if (!fingerHeld_ && !mouseHeld_) {
                fingerHeld_ = true;
                primaryFinger_ = event.tfinger.fingerId;
                PointerDown(mapping.FromNormalized({event.tfinger.x, event.tfinger.y}));
            }
            CountTouches();
            break;
        case SDL_FINGERMOTION:
            if (fingerHeld_ && event.tfinger.fingerId == primaryFinger_)
                next_.pointerPosition = mapping.FromNormalized({event.tfinger.x, event.tfinger.y});
            break;
        case SDL_FINGERUP:
            fingers_.erase(event.tfinger.fingerId);
            if (fingerHeld_ && event.tfinger.fingerId == primaryFinger_) {
                fingerHeld_ = false;
                PointerUp(mapping.FromNormalized({event.tfinger.x, event.tfinger.y}));
            }
            break;
        case SDL_KEYDOWN: {
            engine::Key key = KeyFromSdl(event.key.keysym.sym);
            // Held Backspace repeats, as it does in any text field.
            if (key != engine::Key::Unknown && (!event.key.repeat || key == engine::Key::Backspace)) KeyDown(key);
            break;
        }
        case SDL_KEYUP:
            KeyUp(KeyFromSdl(event.key.keysym.sym));
            break;
        case SDL_TEXTINPUT:
            Type(event.text.text);
            break;
        case SDL_TEXTEDITING:
            next_.composition = event.edit.text;
            break;
        case SDL_TEXTEDITING_EXT:
            next_.composition = event.editExt.text;
            SDL_free(event.editExt.text);
            break;
        default:
            break;
    }
}

bool InputTranslator::MustWaitForNextFrame(const SDL_Event& event) const {
    switch (event.type) {
        case SDL_TEXTINPUT: return next_.pointerDown || next_.pointerUp;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_FINGERDOWN:
        case SDL_FINGERUP: return !next_.textTyped.empty();
        default: return false;
    }
}

void InputTranslator::PointerDown(engine::Vec2 point) {
    next_.pointerDown = true;
    next_.pointerHeld = true;
    next_.pointerPosition = point;
    CountTouches();
}

void InputTranslator::PointerUp(engine::Vec2 point) {
    next_.pointerUp = true;
    next_.pointerHeld = false;
    next_.pointerPosition = point;
}

void InputTranslator::KeyDown(engine::Key key) {
    next_.keysDown.insert(key);
    next_.keysHeld.insert(key);
}

void InputTranslator::KeyUp(engine::Key key) { next_.keysHeld.erase(key); }

void InputTranslator::Type(const std::string& text) {
    next_.textTyped += text;
    next_.composition.clear();
}

void InputTranslator::CountTouches() {
    int held = static_cast<int>(fingers_.size()) + (fingers_.empty() && next_.pointerHeld ? 1 : 0);
    next_.touchCount = std::max(next_.touchCount, held);
}

void InputTranslator::EndFrame() {
    next_.pointerDown = false;
    next_.pointerUp = false;
    next_.keysDown.clear();
    next_.textTyped.clear();
    next_.touchCount = 0;
    next_.wheel = 0;
    CountTouches();
}

}  // namespace sdl
