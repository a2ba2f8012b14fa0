#include "platform/sdl/DrawListPainter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/sdl/SoftwareBlend.h"

namespace platform::sdl {

namespace {

Uint8 Channel(float value) { return static_cast<Uint8>(std::lround(engine::Clamp01(value) * 255)); }

SDL_FRect ToSdl(engine::Rect r) { return {r.x, r.y, r.w, r.h}; }

SDL_Rect Snapped(engine::Rect r) {
    int left = static_cast<int>(std::lround(r.x));
    int top = static_cast<int>(std::lround(r.y));
    return {left, top, static_cast<int>(std::lround(r.x + r.w)) - left, static_cast<int>(std::lround(r.y + r.h)) - top};
}

void Tint(SDL_Texture* texture, engine::Color color) {
    SDL_SetTextureColorMod(texture, Channel(color.r), Channel(color.g), Channel(color.b));
    SDL_SetTextureAlphaMod(texture, Channel(color.a));
}

bool Contains(const SDL_FRect& outer, const SDL_Rect& inner) {
    return outer.x <= static_cast<float>(inner.x) && outer.y <= static_cast<float>(inner.y) &&
           outer.x + outer.w >= static_cast<float>(inner.x + inner.w) &&
           outer.y + outer.h >= static_cast<float>(inner.y + inner.h);
}

bool SameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

// An opaque picture darkened by a grey tint: drawn as it is and then shaded, each channel times
// the tint over 255, the same pixels as SDL's modulation without its slow per-pixel path.
bool IsGreyShade(engine::Color c, bool opaque) {
    return opaque && Channel(c.a) == 255 && Channel(c.r) < 255 && Channel(c.r) == Channel(c.g) &&
           Channel(c.g) == Channel(c.b);
}

}  // namespace

bool DrawListPainter::HidesCanvas(const engine::DrawCommand& command, const Fit& fit, const SDL_Rect& canvas) {
    if (command.kind == engine::DrawCommand::Kind::Text || command.rotation != 0 || Channel(command.color.a) < 255)
        return false;
    if (!Contains(ToSdl(fit.ToOutput(command.rect)), canvas)) return false;
    if (command.kind == engine::DrawCommand::Kind::Rect) return true;
    LoadedTexture texture = textures_.Get(command.texture);
    return texture.texture && texture.opaque;
}

bool DrawListPainter::MasksCanvas(const engine::DrawCommand& command, const Fit& fit, const SDL_Rect& canvas) {
    return command.kind == engine::DrawCommand::Kind::Rect && command.rotation == 0 && Channel(command.color.a) < 255 &&
           Contains(ToSdl(fit.ToOutput(command.rect)), canvas);
}

void DrawListPainter::Paint(const engine::DrawList& list, engine::Vec2 canvasSize, const Fit& fit) {
    SDL_Rect canvas = Snapped(fit.ToOutput(engine::Rect{0, 0, canvasSize.x, canvasSize.y}));
    SDL_Rect output{0, 0, 0, 0};
    SDL_GetRendererOutputSize(renderer_, &output.w, &output.h);
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (!SameRect(canvas, output)) {  // the bars beside the canvas
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
    }
    SDL_RenderSetClipRect(renderer_, &canvas);
    // What an opaque picture over the whole canvas hides is not drawn.
    size_t first = list.commands.size();
    while (first > 0 && !HidesCanvas(list.commands[first - 1], fit, canvas)) --first;
    const bool hidden = first > 0;
    if (hidden) --first;
    size_t start = first;
    if (backdrop_) {
        std::vector<size_t> masks;
        for (size_t i = first; i < list.commands.size(); ++i)
            if (MasksCanvas(list.commands[i], fit, canvas)) masks.push_back(i);
        start = backdrop_->Begin(list, first, canvas, masks);
        KeepShown(list, first, start, fit);
    }
    if (start == first && !hidden) {
        const engine::Color& clear = list.clearColor;
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, Channel(clear.r), Channel(clear.g), Channel(clear.b), 255);
        SDL_RenderFillRect(renderer_, &canvas);
    }
    for (size_t i = start; i < list.commands.size(); ++i) {
        const engine::DrawCommand& command = list.commands[i];
        switch (command.kind) {
            case engine::DrawCommand::Kind::Sprite: PaintSprite(command, fit); break;
            case engine::DrawCommand::Kind::Rect: PaintRect(command, fit); break;
            case engine::DrawCommand::Kind::Text: PaintText(command, fit); break;
        }
        if (backdrop_) backdrop_->Painted(i);
    }
    if (backdrop_) backdrop_->End(list);
    SDL_RenderSetClipRect(renderer_, nullptr);
}

// The texture to draw: on a software target, a whole picture drawn at another size is drawn from
// a copy the renderer scaled once to the pixels it covers (the same pixels: the renderer scales
// into such a copy itself before it blends), so no frame scales it again; one drawn mirrored, from
// a copy mirrored once (the renderer mirrors into a new surface before it blends).
DrawnFrom DrawListPainter::SourceOf(const engine::DrawCommand& command, const SDL_FRect& target) const {
    const engine::Rect& uv = command.uv;
    if (uv.x != 0 || uv.y != 0 || uv.w != 1 || uv.h != 1 || command.rotation != 0) return DrawnFrom::Picture;
    if (command.flipX) return DrawnFrom::MirroredCopy;
    const bool scaled = textures_.DrawsScaledCopy(command.texture, static_cast<int>(target.w), static_cast<int>(target.h));
    return scaled ? DrawnFrom::ScaledCopy : DrawnFrom::Picture;
}

DrawListPainter::Source DrawListPainter::TextureFor(const engine::DrawCommand& command, const SDL_FRect& target) {
    int width = static_cast<int>(target.w);
    int height = static_cast<int>(target.h);
    switch (SourceOf(command, target)) {
        case DrawnFrom::MirroredCopy:
            if (LoadedTexture mirrored = textures_.GetMirrored(command.texture, width, height); mirrored.texture)
                return {mirrored, true};
            break;
        case DrawnFrom::ScaledCopy: return {textures_.GetScaled(command.texture, width, height), false};
        case DrawnFrom::Picture: break;
    }
    return {textures_.Get(command.texture), false};
}

void DrawListPainter::KeepShown(const engine::DrawList& list, size_t from, size_t to, const Fit& fit) {
    for (size_t i = from; i < to; ++i) {
        const engine::DrawCommand& command = list.commands[i];
        if (command.kind == engine::DrawCommand::Kind::Text) {
            const Line line = LineOf(command, fit);
            text_.KeepDrawn(line.text, line.pixelSize, line.color);
        } else if (command.kind == engine::DrawCommand::Kind::Sprite) {
            SDL_FRect target = ToSdl(fit.ToOutput(command.rect));
            textures_.KeepAsDrawn(command.texture, SourceOf(command, target), static_cast<int>(target.w),
                                  static_cast<int>(target.h));
        }
    }
}

void DrawListPainter::PaintSprite(const engine::DrawCommand& command, const Fit& fit) {
    SDL_FRect target = ToSdl(fit.ToOutput(command.rect));
    const auto [loaded, mirrored] = TextureFor(command, target);
    const auto [texture, opaque] = loaded;
    if (!texture) return;
    const bool flipped = command.flipX && !mirrored;
    int w = 0;
    int h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    const engine::Rect& uv = command.uv;
    SDL_Rect source = Snapped({uv.x * static_cast<float>(w), uv.y * static_cast<float>(h),
                               uv.w * static_cast<float>(w), uv.h * static_cast<float>(h)});
    if (source.w <= 0 || source.h <= 0) return;
    bool shade = command.rotation == 0 && !flipped && IsGreyShade(command.color, opaque);
    Tint(texture, shade ? engine::Color::White() : command.color);
    // Opaque pictures are copied, not blended, unless they are being faded.
    bool blend = !opaque || Channel(command.color.a) < 255;
    SDL_SetTextureBlendMode(texture, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    if (command.rotation == 0 && !flipped) {
        SDL_RenderCopyF(renderer_, texture, &source, &target);
        if (shade) Shade(target, Channel(command.color.r));
        return;
    }
    // The engine turns counter-clockwise, SDL clockwise.
    SDL_RenderCopyExF(renderer_, texture, &source, &target, -command.rotation, nullptr,
                      flipped ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

void DrawListPainter::Shade(const SDL_FRect& area, Uint8 keep) {
    SDL_Rect whole{static_cast<int>(area.x), static_cast<int>(area.y), static_cast<int>(area.w), static_cast<int>(area.h)};
    auto same = [](int pixels, float part) { return static_cast<float>(pixels) == part; };
    bool exact = same(whole.x, area.x) && same(whole.y, area.y) && same(whole.w, area.w) && same(whole.h, area.h);
    SDL_Rect clip;
    SDL_RenderGetClipRect(renderer_, &clip);
    SDL_Rect shaded;
    if (target_ && exact && CanBlendInto(*target_) && SDL_IntersectRect(&whole, &clip, &shaded)) {
        SDL_RenderFlush(renderer_);
        ShadePixels(*target_, shaded, keep);
        return;
    }
    // Black over it at the tint's complement: the same pixels, by the renderer.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, static_cast<Uint8>(255 - keep));
    SDL_RenderFillRectF(renderer_, &area);
}

void DrawListPainter::PaintRect(const engine::DrawCommand& command, const Fit& fit) {
    const engine::Color& c = command.color;
    Uint8 alpha = Channel(c.a);
    // Blending an opaque fill gives the same pixels, only slower in software.
    SDL_SetRenderDrawBlendMode(renderer_, alpha < 255 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, Channel(c.r), Channel(c.g), Channel(c.b), alpha);
    SDL_FRect target = ToSdl(fit.ToOutput(command.rect));
    if (alpha < 255 && target_ && CanBlendInto(*target_)) {
        SDL_Rect clip;
        SDL_RenderGetClipRect(renderer_, &clip);
        SDL_Rect pixels;
        if (!FilledPixels(target, clip, pixels)) return;
        SDL_RenderFlush(renderer_);
        BlendColour(*target_, pixels, {Channel(c.r), Channel(c.g), Channel(c.b), alpha});
        return;
    }
    SDL_RenderFillRectF(renderer_, &target);
}

// A line being typed is rendered whole, once, and shown as far as it is typed: its glyphs sit
// where they would in the typed part rendered alone.
DrawListPainter::Line DrawListPainter::LineOf(const engine::DrawCommand& command, const Fit& fit) {
    const engine::Color& c = command.color;
    return {command.typedLine.empty() ? command.text : command.typedLine,
            static_cast<int>(std::lround(command.fontSize * fit.scale)),
            {Channel(c.r), Channel(c.g), Channel(c.b), 255}};
}

void DrawListPainter::PaintText(const engine::DrawCommand& command, const Fit& fit) {
    const auto [text, pixelSize, colour] = LineOf(command, fit);
    const engine::Color& c = command.color;
    const bool typing = !command.typedLine.empty();
    const TextTexture* line = text_.Render(text, pixelSize, colour);
    if (!line) return;
    const int shown = typing ? std::min(text_.PixelWidth(command.text, pixelSize), line->width) : line->width;
    if (shown <= 0) return;
    engine::Rect box = fit.ToOutput(command.rect);
    // The rendered line is as tall as the face's height; it sits centred in the line box.
    SDL_Rect source{0, 0, shown, line->height};
    SDL_Rect target{static_cast<int>(std::lround(box.x)),
                    static_cast<int>(std::lround(box.y + (box.h - static_cast<float>(line->height)) / 2)), shown,
                    line->height};
    if (line->pixels) {  // a software target that the line is blended into
        SDL_RenderFlush(renderer_);
        SDL_Rect clip;
        SDL_RenderGetClipRect(renderer_, &clip);
        BlendPicture(*target_, {target.x, target.y}, *line->pixels, source, clip, Channel(c.a));
        return;
    }
    SDL_SetTextureAlphaMod(line->texture, Channel(c.a));
    SDL_RenderCopy(renderer_, line->texture, &source, &target);
}

}  // namespace platform::sdl
