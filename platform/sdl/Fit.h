// The design canvas fitted into an output of another shape without distortion: scaled as large
// as fits and centred, with bars on the sides that are left over.
#pragma once

#include "engine/Math.h"

namespace platform::sdl {

struct Fit {
    float scale = 1;
    engine::Vec2 offset;  // output pixels of the canvas's top-left corner

    static Fit Of(engine::Vec2 canvasSize, engine::Vec2 outputSize);

    engine::Rect ToOutput(engine::Rect canvasRect) const;
    engine::Vec2 ToOutput(engine::Vec2 canvasPoint) const;
    engine::Vec2 ToCanvas(engine::Vec2 outputPoint) const;
};

}  // namespace platform::sdl
