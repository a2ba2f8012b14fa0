/*
 * Holds browser events in arrival order and moves as many as fit into one frame's input state.
 * Apply refuses an event that would blur with one already in the frame, and NextFrame stops at the
 * first refusal, so later events wait behind it and the order holds. Wheel turns and composition
 * text bypass the queue and are taken as they stand when the frame is built.
 */
#include "platform/web/InputQueue.h"

#include <array>
#include <utility>

namespace platform::web {

engine::Key KeyFromCode(std::string_view code) {
    using engine::Key;
    static constexpr std::array<std::pair<std::string_view, Key>, 11> named{{
        {"Space", Key::Space}, {"Enter", Key::Return}, {"NumpadEnter", Key::Return}, {"Escape", Key::Escape},
        {"Backspace", Key::Backspace}, {"Tab", Key::Tab}, {"Delete", Key::Delete}, {"ArrowLeft", Key::Left},
        {"ArrowRight", Key::Right}, {"ArrowUp", Key::Up}, {"ArrowDown", Key::Down},
    }};
    for (const auto& [name, key] : named)
        if (code == name) return key;
    if (code == "F11") return Key::F11;
    // Relies on the engine's letters being consecutive: "KeyC" gives 'C' - 'A' = 2, so the key two
    // after A. The digits below work the same way from Num0.
    if (code.size() == 4 && code.starts_with("Key") && code[3] >= 'A' && code[3] <= 'Z')
        return static_cast<Key>(static_cast<int>(Key::A) + (code[3] - 'A'));
    if (code.size() == 6 && code.starts_with("Digit") && code[5] >= '0' && code[5] <= '9')
        return static_cast<Key>(static_cast<int>(Key::Num0) + (code[5] - '0'));
    return Key::Unknown;
}

void InputQueue::Pointer(PointerKind kind, engine::Vec2 canvasPoint, int touches) {
    Event::Kind eventKind = kind == PointerKind::Down ? Event::Kind::PointerDown
                            : kind == PointerKind::Up ? Event::Kind::PointerUp
                                                      : Event::Kind::PointerMove;
    events_.push_back({eventKind, canvasPoint, touches, engine::Key::Unknown, {}});
}

bool InputQueue::Key(std::string_view code, bool down) {
    engine::Key key = KeyFromCode(code);
    if (key == engine::Key::Unknown) return false;
    events_.push_back({down ? Event::Kind::KeyDown : Event::Kind::KeyUp, {}, 0, key, {}});
    return true;
}

void InputQueue::Text(std::string text) { events_.push_back({Event::Kind::Text, {}, 0, engine::Key::Unknown, std::move(text)}); }

void InputQueue::Composition(std::string text) { composition_ = std::move(text); }

// Notches add up between frames, while only the latest point is kept.
void InputQueue::Wheel(engine::Vec2 canvasPoint, float notches) {
    wheel_ += notches;
    wheelPoint_ = canvasPoint;
}

bool InputQueue::Apply(const Event& event) {
    switch (event.kind) {
        case Event::Kind::PointerDown:
            // Also refuses a second press in the same frame, which the single flag could not tell
            // from the first.
            if (state_.pointerDown || state_.pointerUp || !state_.textTyped.empty()) return false;
            state_.pointerDown = true;
            state_.pointerHeld = true;
            state_.pointerPosition = event.point;
            state_.touchCount = event.touches;
            return true;
        case Event::Kind::PointerMove:
            if (state_.pointerUp) return false;
            // Moves without a press are consumed but leave the position alone, so hovering does
            // not shift it.
            if (state_.pointerHeld) state_.pointerPosition = event.point;
            return true;
        case Event::Kind::PointerUp:
            if (state_.pointerDown || state_.pointerUp || !state_.textTyped.empty()) return false;
            if (!state_.pointerHeld) return true;  // a release whose press the page never saw
            state_.pointerUp = true;
            state_.pointerHeld = false;
            state_.pointerPosition = event.point;
            state_.touchCount = event.touches;
            return true;
        case Event::Kind::KeyDown:
            // keysDown is a set, so a repeated press would vanish into the first; waiting gives it
            // a frame of its own.
            if (state_.keysDown.contains(event.key)) return false;
            state_.keysDown.insert(event.key);
            state_.keysHeld.insert(event.key);
            return true;
        case Event::Kind::KeyUp:
            // A key pressed in this frame stays held until the next, so even a quick stroke is
            // seen as held once.
            if (state_.keysDown.contains(event.key)) return false;
            state_.keysHeld.erase(event.key);
            return true;
        case Event::Kind::Text:
            // Several texts may share a frame and are joined in order.
            if (state_.pointerDown || state_.pointerUp) return false;
            state_.textTyped += event.text;
            return true;
    }
    return true;
}

// Clears what lasts one frame; held keys, the held pointer, its position and the touch count carry
// over. With text, a press and a release queued, the first call yields the text, the second the
// press and the third the release. The returned state is changed in place by the next call.
const engine::InputState& InputQueue::NextFrame() {
    state_.pointerDown = false;
    state_.pointerUp = false;
    state_.keysDown.clear();
    state_.textTyped.clear();
    while (!events_.empty() && Apply(events_.front())) events_.pop_front();
    // Copied, not taken: the composition stays in every frame until Composition replaces it, with
    // an empty text to end it.
    state_.composition = composition_;
    state_.wheel = std::exchange(wheel_, 0.0f);
    // The wheel moves the pointer to where it was turned, but not during a press, where it would
    // jerk the drag.
    if (state_.wheel != 0 && !state_.pointerHeld) state_.pointerPosition = wheelPoint_;
    return state_;
}

}  // namespace platform::web
