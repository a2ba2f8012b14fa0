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
    for (auto* canvas : runtime.FindObjectsOfType<Canvas>()) {
        auto& t = canvas->transform();
        if (t.parent()) continue;
        t.localPosition = view.center;
        t.localScale = {scale, scale};
        t.size = {view.canvasWidth, view.canvasHeight};
    }
}

}  // namespace engine
