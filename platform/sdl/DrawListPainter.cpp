#include "platform/sdl/DrawListPainter.h"

#include <cmath>

namespace sdl {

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

}  // namespace

void DrawListPainter::Paint(const engine::DrawList& list, engine::Vec2 canvasSize, const Fit& fit) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_Rect canvas = Snapped(fit.ToOutput(engine::Rect{0, 0, canvasSize.x, canvasSize.y}));
    SDL_RenderSetClipRect(renderer_, &canvas);
    const engine::Color& clear = list.clearColor;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, Channel(clear.r), Channel(clear.g), Channel(clear.b), 255);
    SDL_RenderFillRect(renderer_, &canvas);
    for (const auto& command : list.commands) {
        switch (command.kind) {
            case engine::DrawCommand::Kind::Sprite: PaintSprite(command, fit); break;
            case engine::DrawCommand::Kind::Rect: PaintRect(command, fit); break;
            case engine::DrawCommand::Kind::Text: PaintText(command, fit); break;
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void DrawListPainter::PaintSprite(const engine::DrawCommand& command, const Fit& fit) {
    auto [texture, opaque] = textures_.Get(command.texture);
    if (!texture) return;
    int w = 0;
    int h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    const engine::Rect& uv = command.uv;
    SDL_Rect source = Snapped({uv.x * static_cast<float>(w), uv.y * static_cast<float>(h),
                               uv.w * static_cast<float>(w), uv.h * static_cast<float>(h)});
    if (source.w <= 0 || source.h <= 0) return;
    SDL_FRect target = ToSdl(fit.ToOutput(command.rect));
    Tint(texture, command.color);
    // Opaque pictures are copied, not blended, unless they are being faded.
    bool blend = !opaque || Channel(command.color.a) < 255;
    SDL_SetTextureBlendMode(texture, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    if (command.rotation == 0 && !command.flipX) {
        SDL_RenderCopyF(renderer_, texture, &source, &target);
        return;
    }
    // The engine turns counter-clockwise, SDL clockwise.
    SDL_RenderCopyExF(renderer_, texture, &source, &target, -command.rotation, nullptr,
                      command.flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

void DrawListPainter::PaintRect(const engine::DrawCommand& command, const Fit& fit) {
    const engine::Color& c = command.color;
    Uint8 alpha = Channel(c.a);
    // Blending an opaque fill gives the same pixels, only slower in software.
    SDL_SetRenderDrawBlendMode(renderer_, alpha < 255 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, Channel(c.r), Channel(c.g), Channel(c.b), alpha);
    SDL_FRect target = ToSdl(fit.ToOutput(command.rect));
    SDL_RenderFillRectF(renderer_, &target);
}

void DrawListPainter::PaintText(const engine::DrawCommand& command, const Fit& fit) {
    int pixelSize = static_cast<int>(std::lround(command.fontSize * fit.scale));
    const engine::Color& c = command.color;
    const TextTexture* line = text_.Render(command.text, pixelSize, {Channel(c.r), Channel(c.g), Channel(c.b), 255});
    if (!line) return;
    engine::Rect box = fit.ToOutput(command.rect);
    // The rendered line is as tall as the face's height; it sits centred in the line box.
    SDL_Rect target{static_cast<int>(std::lround(box.x)),
                    static_cast<int>(std::lround(box.y + (box.h - static_cast<float>(line->height)) / 2)), line->width,
                    line->height};
    SDL_SetTextureAlphaMod(line->texture, Channel(c.a));
    SDL_RenderCopy(renderer_, line->texture, nullptr, &target);
}

}  // namespace sdl
