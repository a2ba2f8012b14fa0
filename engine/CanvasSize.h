// The portrait design canvas that every layout is written for, in canvas units.
#pragma once

#include "engine/Math.h"

namespace engine {

inline constexpr int kCanvasWidth = 720;
inline constexpr int kCanvasHeight = 1280;
inline constexpr Vec2 kCanvasSize{kCanvasWidth, kCanvasHeight};

}  // namespace engine
