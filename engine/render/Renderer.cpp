/*
 * Gives the object's scaled box as an upright canvas rectangle, leaving out rotation.
 */
#include "engine/render/Renderer.h"

#include "engine/GameObject.h"

namespace engine {

Rect Renderer::CanvasRect(const View& view) const {
    const auto& t = transform();
    return view.WorldBoxToCanvas(t.position(), t.size * t.lossyScale());
}

}  // namespace engine
