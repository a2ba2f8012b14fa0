// Routes the pointer to the topmost raycast target under it: a press and release over the same
// interactable button clicks it; a press on an input field focuses it. Typed text goes to the
// focused field.
#pragma once

#include <span>
#include <vector>

#include "engine/Math.h"

namespace engine {

class Button;
class GameObject;
class InputField;
class Runtime;

class EventSystem {
public:
    void Process(Runtime& runtime);
    // The object under a canvas point that would take a press, or nullptr.
    GameObject* RaycastTopmost(Runtime& runtime, Vec2 canvasPoint);
    // The same for several points at once, in their order, from one look at what is drawn.
    std::vector<GameObject*> RaycastTopmost(Runtime& runtime, std::span<const Vec2> canvasPoints);
    // The enabled field on the object under a canvas point or on one of its ancestors: the field a
    // press there focuses.
    InputField* FieldAt(Runtime& runtime, Vec2 canvasPoint);
    InputField* focused() const { return focused_; }
    void Focus(InputField* field);
    void Forget(const GameObject& object);
    // Lets go of the button being pressed without clicking it (the press became a drag).
    void CancelPress();

private:
    Button* pressed_ = nullptr;
    InputField* focused_ = nullptr;
};

}  // namespace engine
