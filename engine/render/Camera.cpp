/*
 * Takes a snapshot of the screen size and the main camera, then converts points and boxes with it;
 * a view does not follow later changes to the camera.
 */
#include "engine/render/Camera.h"

#include "engine/Runtime.h"

namespace engine {

View View::Of(Runtime& runtime) {
    View view;
    view.canvasWidth = static_cast<float>(runtime.screen().width);
    view.canvasHeight = static_cast<float>(runtime.screen().height);
    if (auto* camera = runtime.FindObjectOfType<Camera>()) {
        view.center = camera->transform().position();
        view.orthographicSize = camera->orthographicSize;
    }
    return view;
}

// World y goes up and canvas y down, hence the minus: on a 720 x 1280 canvas with size 5 and
// centre (0, 0), a unit is 128 and world (1, 1) lands at (488, 512).
Vec2 View::WorldToCanvas(Vec2 world) const {
    float ppu = pixelsPerUnit();
    return {canvasWidth / 2 + (world.x - center.x) * ppu, canvasHeight / 2 - (world.y - center.y) * ppu};
}

Vec2 View::CanvasToWorld(Vec2 canvas) const {
    float ppu = pixelsPerUnit();
    return {center.x + (canvas.x - canvasWidth / 2) / ppu, center.y - (canvas.y - canvasHeight / 2) / ppu};
}

Rect View::WorldBoxToCanvas(Vec2 world, Vec2 worldSize) const {
    Vec2 c = WorldToCanvas(world);
    float ppu = pixelsPerUnit();
    float w = worldSize.x * ppu;
    float h = worldSize.y * ppu;
    // A mirrored object has a negative size; the rectangle keeps its centre and takes the absolute
    // size.
    if (w < 0) w = -w;
    if (h < 0) h = -h;
    return {c.x - w / 2, c.y - h / 2, w, h};
}

}  // namespace engine
