/*
 * Works out a tint from the button's state and pushes it to the graphics below. SetPressed applies
 * it at once, while Update picks up changes to interactable, a plain field.
 */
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
    Color tint = !interactable ? kDisabledTint : pressed_ ? kPressedTint : Color::White();
    // The tree is walked only when the tint changes, so a graphic added later keeps its own tint
    // until then. tinted_ forces the first walk.
    if (tinted_ && tint == appliedTint_) return;
    tinted_ = true;
    appliedTint_ = tint;
    TintBelow(gameObject(), tint);
}

void Button::TintBelow(GameObject& object, Color tint) {
    for (auto& component : object.components())
        if (auto* graphic = dynamic_cast<Graphic*>(component.get())) graphic->tint = tint;
    for (auto* child : object.transform().children())
        if (!child->gameObject().GetComponent<Button>()) TintBelow(child->gameObject(), tint);
}

}  // namespace engine
