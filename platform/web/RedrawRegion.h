// Where a frame's draw list differs from the last one's, in whole pixels of the page's canvas. The
// canvas keeps what it showed, so only there does it have to be drawn again: a pixel outside
// every changed command's bounds is covered by the same commands, in the same order, in both
// frames (a command added or taken away marks only itself, the commands around it being paired
// with their own in the other frame).
#pragma once

#include <functional>
#include <vector>

#include "engine/render/DrawList.h"

namespace platform::web {

struct PixelRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;

    bool Empty() const { return w <= 0 || h <= 0; }
    long long Area() const { return Empty() ? 0 : static_cast<long long>(w) * h; }
    bool Overlaps(const PixelRect& o) const { return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h; }
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

PixelRect Union(const PixelRect& a, const PixelRect& b);

// Whether two commands draw the same pixels (the name of the object that drew them aside).
bool DrawsSame(const engine::DrawCommand& a, const engine::DrawCommand& b);

// Whether the command draws anything at all.
bool DrawsAnything(const engine::DrawCommand& command);

// The canvas pixels a command may touch: its rectangle (turned, for a turned picture) scaled to
// the canvas's pixels, out to whole pixels and one more on each side for smoothed edges. A text
// covers its line (drawn from its box's left edge, centred in the box's height), and a fifth of
// its size beyond for the glyphs, wherever its box ends.
PixelRect CommandPixels(const engine::DrawCommand& command, float scale, float textWidth, float lineHeight);

// The areas to draw again, within the canvas: none when nothing changed; the whole canvas when
// the changes cover most of it. Areas close to each other are merged, and there are few of them.
// A command that `repainted` names (its picture has arrived since) counts as changed.
std::vector<PixelRect> ChangedAreas(const std::vector<engine::DrawCommand>& before,
                                    const std::vector<engine::DrawCommand>& after,
                                    const std::function<PixelRect(const engine::DrawCommand&)>& pixels,
                                    const PixelRect& canvas,
                                    const std::function<bool(const engine::DrawCommand&)>& repainted = nullptr);

}  // namespace platform::web
