/*
 * Turns the browser's key codes and pointer events into entries of the engine's input queue. Key
 * looks the code up with KeyFromCode and queues only keys the engine knows, so its result tells
 * the page whether the event was taken.
 */
#include "platform/web/WebInput.h"

#include <array>
#include <utility>

namespace platform::web {

engine::Key KeyFromCode(std::string_view code) {
    using engine::Key;
    // The array's size must match its entries: a spare one would have an empty name and match an
    // empty code.
    static constexpr std::array<std::pair<std::string_view, Key>, 11> named{{
        {"Space", Key::Space}, {"Enter", Key::Return}, {"NumpadEnter", Key::Return}, {"Escape", Key::Escape},
        {"Backspace", Key::Backspace}, {"Tab", Key::Tab}, {"Delete", Key::Delete}, {"ArrowLeft", Key::Left},
        {"ArrowRight", Key::Right}, {"ArrowUp", Key::Up}, {"ArrowDown", Key::Down},
    }};
    for (const auto& [name, key] : named)
        if (code == name) return key;
    if (code == "F11") return Key::F11;
    // Relies on engine::Key listing A to Z in a row: "KeyC" gives A + 2. The length is tested
    // first so that code[3] exists.
    if (code.size() == 4 && code.starts_with("Key") && code[3] >= 'A' && code[3] <= 'Z')
        return static_cast<Key>(static_cast<int>(Key::A) + (code[3] - 'A'));
    // Likewise "Digit7" gives Num0 + 7, while "Numpad7" ends as Unknown.
    if (code.size() == 6 && code.starts_with("Digit") && code[5] >= '0' && code[5] <= '9')
        return static_cast<Key>(static_cast<int>(Key::Num0) + (code[5] - '0'));
    return Key::Unknown;
}

void WebInput::Pointer(PointerKind kind, engine::PointerId pointerId, engine::Vec2 point) {
    switch (kind) {
        case PointerKind::Down: queue_.PointerDown(point, pointerId); break;
        case PointerKind::Move: queue_.PointerMove(point, pointerId); break;
        case PointerKind::Up: queue_.PointerUp(point, pointerId); break;
    }
}

bool WebInput::Key(std::string_view code, bool down) {
    engine::Key key = KeyFromCode(code);
    if (key == engine::Key::Unknown) return false;
    if (down) queue_.KeyDown(key);
    else queue_.KeyUp(key);
    return true;
}

}  // namespace platform::web
