// Orthographic camera: orthographicSize is half the visible height in world units. The first
// active camera is the main one; without any, a default camera of size 5 at the origin is used.
#pragma once

#include "engine/CanvasSize.h"
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Runtime;

class Camera : public Component {
public:
    float orthographicSize = 5;
    Color backgroundColor = Color::Black();
};

// World <-> canvas conversion through the main camera.
struct View {
    Vec2 center;
    float orthographicSize = 5;
    float canvasWidth = kCanvasSize.x;
    float canvasHeight = kCanvasSize.y;

    static View Of(Runtime& runtime);
    float pixelsPerUnit() const { return canvasHeight / (2 * orthographicSize); }
    Vec2 WorldToCanvas(Vec2 world) const;
    Vec2 CanvasToWorld(Vec2 canvas) const;
    // The canvas rectangle of a world-space box centred at `world` with a world-space size.
    Rect WorldBoxToCanvas(Vec2 world, Vec2 worldSize) const;
};

}  // namespace engine
