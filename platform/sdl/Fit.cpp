/*
 * Maps canvas units to output pixels and back with one scale for both axes plus a centring offset.
 */
#include "platform/sdl/Fit.h"

#include <algorithm>

namespace platform::sdl {

Fit Fit::Of(engine::Vec2 canvasSize, engine::Vec2 outputSize) {
    if (canvasSize.x <= 0 || canvasSize.y <= 0) return {};
    Fit fit;
    fit.scale = std::max(0.0f, std::min(outputSize.x / canvasSize.x, outputSize.y / canvasSize.y));
    // An 800x600 canvas in a 1920x1200 output: scale min(2.4, 2) = 2, offset (160, 0).
    fit.offset = {(outputSize.x - canvasSize.x * fit.scale) / 2, (outputSize.y - canvasSize.y * fit.scale) / 2};
    return fit;
}

engine::Rect Fit::ToOutput(engine::Rect r) const {
    return {offset.x + r.x * scale, offset.y + r.y * scale, r.w * scale, r.h * scale};
}

engine::Vec2 Fit::ToOutput(engine::Vec2 p) const { return offset + p * scale; }

engine::Vec2 Fit::ToCanvas(engine::Vec2 p) const {
    // An empty output gives scale 0, which cannot be inverted.
    if (scale <= 0) return {};
    return (p - offset) * (1 / scale);
}

}  // namespace platform::sdl
