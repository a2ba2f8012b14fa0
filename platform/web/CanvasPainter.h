// Presents the draw list on the page's canvas, which spans the 720 x 1280 design canvas (the page
// scales it to the screen and may give it more pixels than units). The canvas keeps what it
// showed, so a frame draws again only where its list differs from the last frame's, and a frame
// that changes nothing leaves the canvas alone: the browser then has nothing to draw either.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/DrawList.h"
#include "platform/web/RedrawRegion.h"

namespace platform::web {

class CanvasPainter {
public:
    void Paint(const engine::DrawList& list);

private:
    PixelRect Pixels(const engine::DrawCommand& command, float scale) const;
    // The last opaque picture or rectangle over the whole canvas: what it hides, the clear colour
    // included, is not drawn. None: the list's size.
    size_t LastCover(const std::vector<engine::DrawCommand>& commands) const;

    std::vector<uint32_t> shownTextures_;  // this frame's pictures, told to the page's picture budget
    std::vector<engine::DrawCommand> shown_;  // what the canvas shows, the commands that draw anything
    engine::Color shownClear_;
    bool painted_ = false;
};

}  // namespace platform::web
