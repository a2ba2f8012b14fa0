/*
 * Sorts SDL events by type and passes those it knows to the engine's queue as pointer, wheel, key
 * or text calls. Positions go through the caller's canvas mapping first, as window coordinates for
 * the mouse and as fractions of the window for fingers. The finger map ties a touch's press, moves
 * and release to one pointer number, so moves and releases count only after a press.
 */
#include "platform/sdl/InputTranslator.h"

#include <utility>

namespace platform::sdl {

engine::Key KeyFromSdl(SDL_Keycode key) {
    using engine::Key;
    // Needs the engine's letters and digits to be numbered without gaps: SDLK_c is 2 past SDLK_a,
    // so it becomes the value 2 past Key::A.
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

engine::PointerId InputTranslator::FingerPointer(SDL_FingerID finger) {
    // try_emplace leaves a finger that is already down with its number. Numbers are not reused: if
    // pointers 1 and 2 are down and 1 lifts, the next touch is 3.
    auto [entry, added] = fingers_.try_emplace(finger, nextFinger_);
    if (added) ++nextFinger_;
    return entry->second;
}

void InputTranslator::Handle(const SDL_Event& event, const CanvasMapping& mapping) {
    auto mouseAt = [&mapping](int x, int y) { return mapping.FromWindow({static_cast<float>(x), static_cast<float>(y)}); };
    auto fingerAt = [&mapping](const SDL_TouchFingerEvent& f) { return mapping.FromNormalized({f.x, f.y}); };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            // SDL marks the mouse events it makes from touches with SDL_TOUCH_MOUSEID; those are
            // dropped, as the finger events already report the touch.
            if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID)
                queue_.PointerDown(mouseAt(event.button.x, event.button.y), engine::kMousePointer);
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID)
                queue_.PointerUp(mouseAt(event.button.x, event.button.y), engine::kMousePointer);
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID)
                queue_.PointerMove(mouseAt(event.motion.x, event.motion.y), engine::kMousePointer);
            break;
        case SDL_MOUSEWHEEL:
            // A flipped wheel reports its amount with the sign reversed, so 1.5 from one is queued
            // as -1.5.
            queue_.Wheel(mouseAt(event.wheel.mouseX, event.wheel.mouseY),
                         event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.preciseY : event.wheel.preciseY);
            break;
        case SDL_FINGERDOWN:
            queue_.PointerDown(fingerAt(event.tfinger), FingerPointer(event.tfinger.fingerId));
            break;
        case SDL_FINGERMOTION:
            // Looked up here rather than through FingerPointer, which would give a number to a
            // finger whose press was not seen.
            if (fingers_.contains(event.tfinger.fingerId))
                queue_.PointerMove(fingerAt(event.tfinger), fingers_[event.tfinger.fingerId]);
            break;
        case SDL_FINGERUP:
            if (auto found = fingers_.find(event.tfinger.fingerId); found != fingers_.end()) {
                queue_.PointerUp(fingerAt(event.tfinger), found->second);
                fingers_.erase(found);
            }
            break;
        case SDL_KEYDOWN: {
            engine::Key key = KeyFromSdl(event.key.keysym.sym);
            // Held Backspace repeats, as it does in any text field.
            if (key != engine::Key::Unknown && (!event.key.repeat || key == engine::Key::Backspace)) queue_.KeyDown(key);
            break;
        }
        case SDL_KEYUP:
            if (engine::Key key = KeyFromSdl(event.key.keysym.sym); key != engine::Key::Unknown) queue_.KeyUp(key);
            break;
        case SDL_TEXTINPUT:
            queue_.Text(event.text.text);
            break;
        case SDL_TEXTEDITING:
            queue_.Composition(event.edit.text);
            break;
        case SDL_TEXTEDITING_EXT:
            queue_.Composition(event.editExt.text);
            // SDL allocates this event's text and leaves freeing it to the receiver, so the same
            // event must not be handled twice.
            SDL_free(event.editExt.text);
            break;
        default:
            break;
    }
}

}  // namespace platform::sdl
