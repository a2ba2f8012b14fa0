// A template object, as a scene holds one to copy at run time: a builder that makes a fresh object
// below the given parent.
#pragma once

#include <functional>

#include "engine/Math.h"

namespace engine {

class GameObject;
class Runtime;

using Template = std::function<GameObject&(Runtime&, GameObject& parent)>;

// A copy of the template below `parent`, placed at a world position with unit local scale and no
// rotation; it wakes once complete (at once, outside an enclosing build scope).
GameObject& Instantiate(const Template& original, Runtime& runtime, Vec2 worldPosition, GameObject& parent);

}  // namespace engine
