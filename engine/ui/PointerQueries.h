// What a press at a canvas point reaches, as the UI events decide it, for code outside the engine
// (a tap loop telling taps from button presses, a backend raising the on-screen keyboard, scripts).
#pragma once

#include <span>
#include <vector>

#include "engine/Math.h"

namespace engine {

class GameObject;
class InputField;
class Runtime;

// The topmost raycast target under the point, or nullptr when a press there is on the ground.
GameObject* ObjectUnder(Runtime& runtime, Vec2 canvasPoint);
// The same for several points at once (every finger of a frame), in their order, in one pass.
std::vector<GameObject*> ObjectsUnder(Runtime& runtime, std::span<const Vec2> canvasPoints);
// The field a press at the point would focus, or nullptr.
InputField* FieldUnder(Runtime& runtime, Vec2 canvasPoint);
// The field that has the typing focus, or nullptr.
InputField* FocusedField(Runtime& runtime);

}  // namespace engine
