#include "engine/ui/Canvas.h"

#include "engine/Runtime.h"
#include "engine/render/Camera.h"

namespace engine {

void Canvas::Awake() {
    transform().size = {static_cast<float>(runtime().screen().width), static_cast<float>(runtime().screen().height)};
}

void Canvas::SyncAll(Runtime& runtime) {
    View view = View::Of(runtime);
    float scale = 1 / view.pixelsPerUnit();
    // Only canvases at the root are fitted, so only active root objects are looked at (twice a
    // frame, over every object of the scene).
    for (auto& object : runtime.objects()) {
        auto& t = object->transform();
        if (t.parent() || !object->activeSelf()) continue;
        if (!object->GetComponent<Canvas>()) continue;
        t.localPosition = view.center;
        t.localScale = {scale, scale};
        t.size = {view.canvasWidth, view.canvasHeight};
    }
}

}  // namespace engine
