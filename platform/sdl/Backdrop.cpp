/*
 * Saves repainting the unchanged bottom of a frame by keeping a copy of its pixels. For each frame
 * the caller runs Begin, paints from the index it returns, calls Painted after each command and
 * finishes with End, which stores the list for the next comparison. Begin restores the copy when
 * the commands it holds are unchanged, and chooses the mask after which Painted takes a new one.
 */
#include "platform/sdl/Backdrop.h"

#include <cstring>

namespace platform::sdl {

namespace {

bool SameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

bool SameColor(const engine::Color& a, const engine::Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

bool SameRect(const engine::Rect& a, const engine::Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

// Whether two commands paint the same pixels (the object's name paints nothing).
bool PaintSame(const engine::DrawCommand& a, const engine::DrawCommand& b) {
    return a.kind == b.kind && SameRect(a.rect, b.rect) && SameColor(a.color, b.color) && a.texture == b.texture &&
           SameRect(a.uv, b.uv) && a.rotation == b.rotation && a.flipX == b.flipX && a.fontSize == b.fontSize &&
           a.text == b.text && a.typedLine == b.typedLine;
}

void CopyRows(const SDL_Surface& from, SDL_Surface& to, const SDL_Rect& area) {
    // Pixels take four bytes: an area at x 10 and 20 wide skips 40 bytes and copies 80 in each
    // row. There are no bounds checks, so the area must lie inside both surfaces.
    const size_t offset = static_cast<size_t>(area.x) * 4;
    const size_t bytes = static_cast<size_t>(area.w) * 4;
    for (int y = area.y; y < area.y + area.h; ++y)
        std::memcpy(static_cast<Uint8*>(to.pixels) + y * to.pitch + offset,
                    static_cast<const Uint8*>(from.pixels) + y * from.pitch + offset, bytes);
}

}  // namespace

Backdrop::~Backdrop() { SDL_FreeSurface(pixels_); }

size_t Backdrop::SamePrefix(const engine::DrawList& list) const {
    const auto& now = list.commands;
    const auto& before = previous_.commands;
    size_t i = first_;
    while (i < now.size() && i < before.size() && PaintSame(now[i], before[i])) ++i;
    return i;
}

size_t Backdrop::Begin(const engine::DrawList& list, size_t first, const SDL_Rect& canvas, const std::vector<size_t>& masks) {
    reused_ = false;
    const SDL_Rect surface{0, 0, target_.w, target_.h};
    SDL_Rect area{0, 0, 0, 0};
    SDL_IntersectRect(&canvas, &surface, &area);
    keepAt_ = SIZE_MAX;
    const bool sameFrame = first == first_ && SameRect(area, canvas_) && SameColor(list.clearColor, previous_.clearColor);
    first_ = first;
    canvas_ = area;
    const size_t same = sameFrame ? SamePrefix(list) : 0;
    size_t start = first;
    // With keptAt_ 4 and same 7, the commands up to 4 are restored and painting starts at 5. A
    // mask at 6 is then chosen for the next copy, while one at 8 has not yet matched.
    if (kept_ && keptAt_ < same) {
        Restore();
        start = keptAt_ + 1;
        reused_ = true;
    } else {
        kept_ = false;
    }
    // The top fill that everything under has been the same for two frames.
    for (auto mask = masks.rbegin(); mask != masks.rend(); ++mask)
        if (*mask < same && *mask >= start) {
            keepAt_ = *mask;
            break;
        }
    return start;
}

void Backdrop::Painted(size_t index) {
    if (index == keepAt_) Keep();
}

void Backdrop::End(const engine::DrawList& list) { previous_ = list; }

size_t Backdrop::Bytes() const { return static_cast<size_t>(target_.w) * static_cast<size_t>(target_.h) * 4; }

void Backdrop::Keep() {
    reserve_(Bytes());
    if (!pixels_) {
        pixels_ = SDL_CreateRGBSurfaceWithFormat(0, target_.w, target_.h, 32, target_.format->format);
        if (!pixels_) {
            reserve_(0);
            return;
        }
    }
    // SDL may queue draw calls, so they are flushed to make target_ hold everything up to this
    // command.
    SDL_RenderFlush(renderer_);
    CopyRows(target_, *pixels_, canvas_);
    kept_ = true;
    keptAt_ = keepAt_;
}

void Backdrop::Restore() {
    reserve_(Bytes());
    // Queued drawing must land first, or it would later cover the restored pixels.
    SDL_RenderFlush(renderer_);
    CopyRows(*pixels_, target_, canvas_);
}

void Backdrop::Free() {
    kept_ = false;
    if (!pixels_) return;
    SDL_FreeSurface(pixels_);
    pixels_ = nullptr;
    reserve_(0);
}

}  // namespace platform::sdl
