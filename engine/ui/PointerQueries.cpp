/*
 * Forwards each query to the runtime's event system, so callers outside the engine need not
 * include its internal header. Nothing is kept here; each answer reflects that system at the time
 * of the call.
 */
#include "engine/ui/PointerQueries.h"

#include "engine/Runtime.h"
#include "engine/internal/EventSystem.h"

namespace engine {

GameObject* ObjectUnder(Runtime& runtime, Vec2 canvasPoint) {
    return runtime.eventSystem().RaycastTopmost(runtime, canvasPoint);
}

std::vector<GameObject*> ObjectsUnder(Runtime& runtime, std::span<const Vec2> canvasPoints) {
    return runtime.eventSystem().RaycastTopmost(runtime, canvasPoints);
}

InputField* FieldUnder(Runtime& runtime, Vec2 canvasPoint) { return runtime.eventSystem().FieldAt(runtime, canvasPoint); }

InputField* FocusedField(Runtime& runtime) { return runtime.eventSystem().focused(); }

}  // namespace engine
