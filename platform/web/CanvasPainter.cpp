/*
 * Compares the new draw list with the one last shown, works out which pixel areas differ, and
 * replays into those areas the commands that touch them. A resized or otherwise stale canvas, a
 * new clear colour or the first frame makes the whole canvas one area. Whatever the outcome, the
 * new list becomes the base for the next comparison, so it must stay in step with what the canvas
 * holds.
 */
#include "platform/web/CanvasPainter.h"

#include <algorithm>
#include <cmath>

#include "platform/web/JsBridge.h"

namespace platform::web {

namespace {

constexpr float kCanvasWidth = 720;
constexpr float kCanvasHeight = 1280;
// Past this many pictures arrived since the last frame, the canvas is drawn whole.
constexpr int kMostArrivals = 32;

void Draw(const engine::DrawCommand& command) {
    const engine::Rect& r = command.rect;
    const engine::Color& c = command.color;
    switch (command.kind) {
        case engine::DrawCommand::Kind::Sprite:
            bt_js_draw_sprite(command.texture, r.x, r.y, r.w, r.h, command.uv.x, command.uv.y, command.uv.w, command.uv.h,
                              c.r, c.g, c.b, c.a, command.rotation, command.flipX ? 1 : 0);
            break;
        case engine::DrawCommand::Kind::Rect: bt_js_draw_rect(r.x, r.y, r.w, r.h, c.r, c.g, c.b, c.a); break;
        case engine::DrawCommand::Kind::Text:
            bt_js_draw_text(command.text.c_str(), command.fontSize, r.x, r.y, r.w, r.h, c.r, c.g, c.b, c.a);
            break;
    }
}

static_assert(sizeof(PixelRect) == 4 * sizeof(int), "the page reads the areas as x, y, w, h of 32 bits each");

bool CoversCanvas(const engine::Rect& r) {
    return r.x <= 0 && r.y <= 0 && r.x + r.w >= kCanvasWidth && r.y + r.h >= kCanvasHeight;
}

}  // namespace

// Text can spread differently from its rectangle, so its measured width and line height go into
// the calculation; for other kinds the page is not asked and both are 0.
PixelRect CanvasPainter::Pixels(const engine::DrawCommand& command, float scale) const {
    bool text = command.kind == engine::DrawCommand::Kind::Text;
    float width = text ? static_cast<float>(bt_js_measure_width(command.text.data(), command.text.size(), command.fontSize)) : 0;
    float line = text ? static_cast<float>(bt_js_line_height(command.fontSize)) : 0;
    return CommandPixels(command, scale, width, line);
}

size_t CanvasPainter::LastCover(const std::vector<engine::DrawCommand>& commands) const {
    // Searching from the end finds the topmost cover, which hides the most. Counting i down to 1
    // and reading i - 1 keeps the unsigned index from wrapping below 0.
    for (size_t i = commands.size(); i > 0; --i) {
        const engine::DrawCommand& c = commands[i - 1];
        // Text leaves gaps, a turned rectangle can miss the corners, and a see-through one shows
        // what lies beneath, so none of these can be a cover.
        if (c.kind == engine::DrawCommand::Kind::Text || c.rotation != 0 || c.color.a < 1 || !CoversCanvas(c.rect)) continue;
        if (c.kind == engine::DrawCommand::Kind::Rect) return i - 1;
        // Only a sprite showing its full picture is put to the page, which knows whether that
        // picture hides everything at this size.
        bool whole = c.uv.x == 0 && c.uv.y == 0 && c.uv.w == 1 && c.uv.h == 1;
        if (whole && bt_js_texture_covers(c.texture, c.rect.w, c.rect.h)) return i - 1;
    }
    return commands.size();
}

void CanvasPainter::Paint(const engine::DrawList& list) {
    std::vector<engine::DrawCommand> drawn;
    drawn.reserve(list.commands.size());
    std::copy_if(list.commands.begin(), list.commands.end(), std::back_inserter(drawn), DrawsAnything);
    shownTextures_.clear();
    for (const engine::DrawCommand& c : drawn)
        if (c.kind == engine::DrawCommand::Kind::Sprite) shownTextures_.push_back(c.texture);
    // Told on every frame, even one that draws nothing, because the pictures are still on the
    // canvas. A picture drawn twice is listed twice.
    bt_js_pictures_shown(shownTextures_.data(), static_cast<int>(shownTextures_.size()));

    float state[3] = {1, 0, 0};  // scale, width, height
    bool stale = bt_js_canvas_state(state) != 0;
    uint32_t arrived[kMostArrivals];
    const int arrivals = bt_js_arrived(arrived, kMostArrivals);
    // A negative count forces a whole redraw, which also keeps the repainted check below from
    // being used with a negative length.
    stale = stale || arrivals < 0;
    // A picture that has just arrived leaves its draw command unchanged, so comparing the lists
    // alone would miss it.
    auto repainted = [&arrived, arrivals](const engine::DrawCommand& c) {
        return c.kind == engine::DrawCommand::Kind::Sprite && std::find(arrived, arrived + arrivals, c.texture) != arrived + arrivals;
    };
    const float scale = state[0];
    const PixelRect canvas{0, 0, static_cast<int>(state[1]), static_cast<int>(state[2])};
    std::vector<PixelRect> areas;
    if (stale || !painted_ || list.clearColor != shownClear_) {
        areas = {canvas};
    } else {
        areas = ChangedAreas(
            shown_, drawn, [this, scale](const engine::DrawCommand& c) { return Pixels(c, scale); }, canvas, repainted);
    }
    if (!areas.empty()) {
        const bool whole = areas.size() == 1 && areas.front() == canvas;
        const engine::Color& clear = list.clearColor;
        // A cover reaches the canvas's last pixels only where they are whole units.
        const bool wholeUnits = std::abs(kCanvasWidth * scale - state[1]) < 0.01f && std::abs(kCanvasHeight * scale - state[2]) < 0.01f;
        // At scale 1.5 a 1080 x 1920 canvas matches 720 x 1280 exactly and a cover may be used; at
        // 1081 pixels wide the edge could be left unpainted, so everything is drawn over the clear
        // colour.
        const size_t cover = wholeUnits ? LastCover(drawn) : drawn.size();
        const bool covered = cover < drawn.size();
        // With a cover the clear is skipped. A null pointer and 0 stand for the whole canvas;
        // otherwise the page reads the areas as consecutive ints starting at the first x, the
        // layout asserted above.
        bt_js_begin_frame(clear.r, clear.g, clear.b, covered ? 0 : 1, whole ? nullptr : &areas.front().x,
                          whole ? 0 : static_cast<int>(areas.size()));
        for (size_t i = covered ? cover : 0; i < drawn.size(); ++i) {
            // In a partial redraw, unchanged commands that touch an area are drawn again too, in
            // list order, since they may lie under or over the changed one.
            if (!whole) {
                PixelRect pixels = Pixels(drawn[i], scale);
                if (std::none_of(areas.begin(), areas.end(), [&](const PixelRect& a) { return a.Overlaps(pixels); })) continue;
            }
            Draw(drawn[i]);
        }
        bt_js_end_frame();
    }
    // The list is moved only here, after its last use in the drawing loop.
    shown_ = std::move(drawn);
    shownClear_ = list.clearColor;
    painted_ = true;
}

}  // namespace platform::web
