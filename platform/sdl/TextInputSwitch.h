// SDL's text input (and with it the IME and its candidate window) on only while a field has
// focus, placed at the field. Each switch drops the text being composed, so what was composed
// for one field never shows in the next.
#pragma once

#include "engine/Platform.h"
#include "platform/sdl/CanvasMapping.h"
#include "engine/input/InputQueue.h"

namespace platform::sdl {

class TextInputSwitch final : public engine::ITextInput {
public:
    // The mapping is read when the field takes focus; the owner keeps it current.
    TextInputSwitch(const CanvasMapping& mapping, engine::InputQueue& input);
    void SetTextInputActive(bool active, engine::Rect canvasRect) override;
    bool active() const { return active_; }

private:
    const CanvasMapping& mapping_;
    engine::InputQueue& input_;
    bool active_ = false;
};

}  // namespace platform::sdl
