#include "platform/web/RedrawRegion.h"

#include <algorithm>
#include <cmath>

namespace platform::web {

namespace {

// Past this many areas, or this share of the canvas, drawing it all again costs less.
constexpr size_t kMostAreas = 32;
constexpr double kMostShare = 0.6;
// How far ahead in either frame's list a command is looked for where the two lists part.
constexpr size_t kLookAhead = 8;

PixelRect Intersection(const PixelRect& a, const PixelRect& b) {
    int left = std::max(a.x, b.x);
    int top = std::max(a.y, b.y);
    int right = std::min(a.x + a.w, b.x + b.w);
    int bottom = std::min(a.y + a.h, b.y + b.h);
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

// Whether one area around both draws hardly more pixels than the two apart: a twentieth more,
// or a small square's worth. (The areas are one clip, so more of them cost little; more pixels
// cost every command drawn there.)
bool WorthMerging(const PixelRect& a, const PixelRect& b) {
    long long apart = a.Area() + b.Area() - Intersection(a, b).Area();
    return Union(a, b).Area() * 20 <= apart * 21 + 20 * 16 * 16;
}

// Adds the area, merged with those already there that are worth merging with it.
void Add(std::vector<PixelRect>& areas, PixelRect area) {
    if (area.Empty()) return;
    for (bool merged = true; merged;) {
        merged = false;
        for (auto it = areas.begin(); it != areas.end(); ++it) {
            if (WorthMerging(*it, area)) {
                area = Union(*it, area);
                areas.erase(it);
                merged = true;
                break;
            }
        }
    }
    areas.push_back(area);
}

}  // namespace

PixelRect Union(const PixelRect& a, const PixelRect& b) {
    if (a.Empty()) return b;
    if (b.Empty()) return a;
    int left = std::min(a.x, b.x);
    int top = std::min(a.y, b.y);
    return {left, top, std::max(a.x + a.w, b.x + b.w) - left, std::max(a.y + a.h, b.y + b.h) - top};
}

bool DrawsSame(const engine::DrawCommand& a, const engine::DrawCommand& b) {
    return a.kind == b.kind && a.rect == b.rect && a.color == b.color && a.texture == b.texture && a.uv == b.uv &&
           a.rotation == b.rotation && a.flipX == b.flipX && a.text == b.text && a.fontSize == b.fontSize;
}

bool DrawsAnything(const engine::DrawCommand& command) {
    if (command.color.a <= 0 || command.rect.w == 0 || command.rect.h == 0) return false;
    return command.kind != engine::DrawCommand::Kind::Text || (!command.text.empty() && command.fontSize > 0);
}

PixelRect CommandPixels(const engine::DrawCommand& command, float scale, float textWidth, float lineHeight) {
    const engine::Rect& r = command.rect;
    float left = std::min(r.x, r.x + r.w);
    float top = std::min(r.y, r.y + r.h);
    float right = std::max(r.x, r.x + r.w);
    float bottom = std::max(r.y, r.y + r.h);
    if (command.kind == engine::DrawCommand::Kind::Text) {
        // The line is drawn from the box's left edge, centred in its height; the box itself is not.
        float lineTop = r.y + (r.h - lineHeight) / 2;
        float reach = command.fontSize / 5;
        left = r.x - reach;
        top = lineTop - reach;
        right = r.x + textWidth + reach;
        bottom = lineTop + lineHeight + reach;
    } else if (command.rotation != 0) {
        engine::Vec2 centre = r.Center();
        float turn = command.rotation * 3.14159265f / 180;
        float c = std::abs(std::cos(turn));
        float s = std::abs(std::sin(turn));
        float halfW = (std::abs(r.w) * c + std::abs(r.h) * s) / 2;
        float halfH = (std::abs(r.w) * s + std::abs(r.h) * c) / 2;
        left = centre.x - halfW;
        right = centre.x + halfW;
        top = centre.y - halfH;
        bottom = centre.y + halfH;
    }
    int x0 = static_cast<int>(std::floor(left * scale)) - 1;
    int y0 = static_cast<int>(std::floor(top * scale)) - 1;
    int x1 = static_cast<int>(std::ceil(right * scale)) + 1;
    int y1 = static_cast<int>(std::ceil(bottom * scale)) + 1;
    return {x0, y0, x1 - x0, y1 - y0};
}

std::vector<PixelRect> ChangedAreas(const std::vector<engine::DrawCommand>& before,
                                    const std::vector<engine::DrawCommand>& after,
                                    const std::function<PixelRect(const engine::DrawCommand&)>& pixels,
                                    const PixelRect& canvas,
                                    const std::function<bool(const engine::DrawCommand&)>& repainted) {
    auto same = [&](size_t was, size_t is) {
        return DrawsSame(before[was], after[is]) && !(repainted && repainted(after[is]));
    };
    std::vector<PixelRect> areas;
    auto mark = [&](const engine::DrawCommand& command) { Add(areas, Intersection(pixels(command), canvas)); };
    // The commands both frames draw, in the same order, are paired; a pixel that none of the
    // others touches is drawn by the same commands in the same order in both frames. Where the
    // lists part, the nearest place within kLookAhead where they meet again pairs them up again,
    // so that a command added or taken away (a number that appears) marks only itself.
    size_t was = 0;
    size_t is = 0;
    while (was < before.size() && is < after.size()) {
        if (same(was, is)) {
            ++was;
            ++is;
            continue;
        }
        size_t skip = 1;
        for (; skip <= kLookAhead; ++skip) {
            if (was + skip < before.size() && same(was + skip, is)) {
                for (size_t k = 0; k < skip; ++k) mark(before[was + k]);
                was += skip;
                break;
            }
            if (is + skip < after.size() && same(was, is + skip)) {
                for (size_t k = 0; k < skip; ++k) mark(after[is + k]);
                is += skip;
                break;
            }
        }
        if (skip > kLookAhead) {
            mark(before[was++]);
            mark(after[is++]);
        }
    }
    for (; was < before.size(); ++was) mark(before[was]);
    for (; is < after.size(); ++is) mark(after[is]);
    long long changed = 0;
    for (const PixelRect& area : areas) changed += area.Area();
    if (areas.size() > kMostAreas || static_cast<double>(changed) > kMostShare * static_cast<double>(canvas.Area()))
        return {canvas};
    return areas;
}

}  // namespace platform::web
