// Clicked when a press and its release both land on it while it is interactable. The graphic on
// the same object is darkened while pressed and greyed while not interactable.
#pragma once

#include "engine/Component.h"
#include "engine/Event.h"

namespace engine {

class Graphic;

class Button : public Component {
public:
    bool interactable = true;
    Event onClick;

    void SetPressed(bool pressed);
    void Update() override;

private:
    void ApplyTint();
    bool pressed_ = false;
};

}  // namespace engine
