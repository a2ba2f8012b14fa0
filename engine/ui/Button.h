// Clicked when a press and its release both land on it while it is interactable. Its look follows
// its state: the graphics of the button and of its children (up to any button nested in it) are
// darkened while pressed and greyed, half transparent, while not interactable.
#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"

namespace engine {

class GameObject;

class Button : public Component {
public:
    static constexpr Color kPressedTint{0.78f, 0.78f, 0.78f, 1};
    static constexpr Color kDisabledTint{0.78f, 0.78f, 0.78f, 0.5f};

    bool interactable = true;
    Event onClick;

    void SetPressed(bool pressed);
    void Update() override;

private:
    void ApplyTint();
    void TintBelow(GameObject& object, Color tint);

    bool pressed_ = false;
    bool tinted_ = false;
    Color appliedTint_;
};

}  // namespace engine
