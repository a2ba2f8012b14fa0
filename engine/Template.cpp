/*
 * Runs the builder inside a build scope, so the scale, rotation and position set afterwards are in
 * place before the copy wakes.
 */
#include "engine/Template.h"

#include "engine/Runtime.h"

namespace engine {

GameObject& Instantiate(const Template& original, Runtime& runtime, Vec2 worldPosition, GameObject& parent) {
    Runtime::BuildScope scope(runtime);
    GameObject& copy = original(runtime, parent);
    Transform& t = copy.transform();
    t.localScale = {1, 1};
    t.localRotation = 0;
    t.SetPosition(worldPosition);
    return copy;
}

}  // namespace engine
