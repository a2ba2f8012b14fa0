/*
 * Works out the clip rectangle that masks impose on an object and applies such a rectangle to a
 * run of draw commands. MaskRectOf gathers the masks up the parent chain, and ClipCommands trims
 * or drops commands in place, keeping the order of those that remain. Both rely on Intersect,
 * whose zero width or height means nothing is left to show.
 */
#include "engine/ui/RectMask.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {

// Rectangles that lie apart give a size of 0, never a negative one.
Rect Intersect(Rect a, Rect b) {
    float left = std::max(a.x, b.x);
    float top = std::max(a.y, b.y);
    float right = std::min(a.x + a.w, b.x + b.w);
    float bottom = std::min(a.y + a.h, b.y + b.h);
    return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
}

// Cuts the command to `kept` (inside its rectangle); a sprite keeps the matching part of its picture.
void Cut(DrawCommand& command, Rect kept) {
    // Needs a rectangle with positive width and height, which ClipCommands ensures by calling only
    // when the overlap has both.
    if (command.kind == DrawCommand::Kind::Sprite) {
        const Rect r = command.rect;
        float left = (kept.x - r.x) / r.w;
        float right = (kept.x + kept.w - r.x) / r.w;
        // A mirrored sprite shows its picture's right side on the left, so keeping the left
        // quarter turns 0..0.25 into 0.75..1.
        if (command.flipX) std::tie(left, right) = std::pair{1 - right, 1 - left};
        const float top = (kept.y - r.y) / r.h;
        const float bottom = (kept.y + kept.h - r.y) / r.h;
        // The fractions apply within the current uv, so a partly filled image stays partly filled
        // when cut.
        const Rect uv = command.uv;
        command.uv = {uv.x + left * uv.w, uv.y + top * uv.h, (right - left) * uv.w, (bottom - top) * uv.h};
    }
    command.rect = kept;
}

}  // namespace

std::optional<Rect> MaskRectOf(const GameObject& object, const View& view) {
    std::optional<Rect> clip;
    for (const GameObject* node = &object; node; node = node->parent()) {
        auto* mask = node->GetComponent<RectMask>();
        // A disabled mask is passed over, but those above it still count.
        if (!mask || !mask->enabled()) continue;
        const auto& t = node->transform();
        Rect rect = view.WorldBoxToCanvas(t.position(), t.size * t.lossyScale());
        clip = clip ? Intersect(*clip, rect) : rect;
    }
    return clip;
}

void ClipCommands(std::vector<DrawCommand>& commands, size_t first, Rect clip) {
    // Marks where the next surviving command goes; it trails the reading position once something
    // is dropped.
    auto kept = commands.begin() + static_cast<std::ptrdiff_t>(first);
    for (auto it = kept; it != commands.end(); ++it) {
        DrawCommand& command = *it;
        const Rect inside = Intersect(command.rect, clip);
        bool keep = inside.w > 0 && inside.h > 0;
        // Clamping x leaves only the height to decide. With a clip starting at y 100, a line at
        // 99.6 stays and one at 99.4 goes.
        if (keep && command.kind == DrawCommand::Kind::Text) {
            // A line half out of a list would spill over whatever lies past its edge.
            keep = clip.Contains({std::clamp(command.rect.Center().x, clip.x, clip.x + clip.w), command.rect.Center().y}) &&
                   command.rect.y >= clip.y - 0.5f && command.rect.y + command.rect.h <= clip.y + clip.h + 0.5f;
        } else if (keep && command.rotation == 0 && inside != command.rect) {
            Cut(command, inside);
        }
        if (!keep) continue;
        // Until a command is dropped both positions are the same, and a command must not be moved
        // onto itself.
        if (&*kept != &command) *kept = std::move(command);
        ++kept;
    }
    commands.erase(kept, commands.end());
}

}  // namespace engine
