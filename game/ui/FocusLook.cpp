/*
 * Sets the frame's sprite from the field's focus on each update, once both are assigned.
 */
#include "game/ui/FocusLook.h"

#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"

namespace game::ui {

void FocusLook::Update() {
    if (Field && Frame) Frame->sprite = Field->isFocused() ? Focused : Waiting;
}

}  // namespace game::ui
