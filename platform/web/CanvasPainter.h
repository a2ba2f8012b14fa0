// Presents the draw list on the page's canvas, which is exactly the 720 x 1280 design canvas
// (the page scales it to the screen).
#pragma once

#include "engine/render/DrawList.h"

namespace platform::web {

void PaintDrawList(const engine::DrawList& list);

}  // namespace platform::web
