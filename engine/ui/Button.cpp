#include "engine/ui/Button.h"

#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Button::SetPressed(bool pressed) {
    pressed_ = pressed;
    ApplyTint();
}

void Button::Update() { ApplyTint(); }

void Button::ApplyTint() {
    auto* graphic = gameObject().GetComponent<Graphic>();
    if (!graphic) return;
    if (!interactable)
        graphic->tint = {0.78f, 0.78f, 0.78f, 0.5f};
    else if (pressed_)
        graphic->tint = {0.78f, 0.78f, 0.78f, 1};
    else
        graphic->tint = Color::White();
}

}  // namespace engine
