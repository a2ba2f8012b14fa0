// SDL's text input (and with it the IME and its candidate window) on only while a field has
// focus, placed at the field.
#pragma once

#include "engine/Platform.h"
#include "platform/sdl/CanvasMapping.h"

namespace sdl {

class TextInputSwitch final : public engine::ITextInput {
public:
    // The mapping is read when the field takes focus; the owner keeps it current.
    explicit TextInputSwitch(const CanvasMapping& mapping, bool hasWindow);
    void SetTextInputActive(bool active, engine::Rect canvasRect) override;
    bool active() const { return active_; }

private:
    const CanvasMapping& mapping_;
    bool hasWindow_;
    bool active_ = false;
};

}  // namespace sdl
