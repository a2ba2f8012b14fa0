// Between the window's units (mouse, touch, IME) and canvas units, through the letterbox fit.
#pragma once

#include "engine/CanvasSize.h"
#include "engine/Math.h"
#include "platform/sdl/Fit.h"

namespace platform::sdl {

struct CanvasMapping {
    engine::Vec2 windowSize = engine::kCanvasSize;
    engine::Vec2 pixelsPerWindowUnit{1, 1};
    Fit fit;

    engine::Vec2 FromWindow(engine::Vec2 point) const { return fit.ToCanvas(point * pixelsPerWindowUnit); }
    // Touch positions come as fractions of the window.
    engine::Vec2 FromNormalized(engine::Vec2 fraction) const { return FromWindow(fraction * windowSize); }
    engine::Rect ToWindow(engine::Rect canvasRect) const {
        engine::Rect r = fit.ToOutput(canvasRect);
        return {r.x / pixelsPerWindowUnit.x, r.y / pixelsPerWindowUnit.y, r.w / pixelsPerWindowUnit.x,
                r.h / pixelsPerWindowUnit.y};
    }
};

}  // namespace platform::sdl
