// Paints the engine's draw list with SDL_Renderer: the canvas fitted into the output with black
// bars around it, sprites and rectangles tinted by their colour, text lines from the text cache
// rendered at the output's pixel size. What an opaque picture or rectangle over the whole canvas
// hides (the clear colour and everything drawn before it) is skipped, and the output is cleared
// only where bars show. On a software target, translucent fills and grey shades are blended
// straight into its pixels (the same pixels as SDL's, faster).
#pragma once

#include <SDL.h>

#include "engine/render/DrawList.h"
#include "platform/sdl/Fit.h"
#include "platform/sdl/TextCache.h"
#include "platform/sdl/TextureStore.h"

namespace platform::sdl {

class DrawListPainter {
public:
    // `target` is the surface a software renderer draws into, when there is one: grey shades are
    // then applied to its pixels directly.
    DrawListPainter(SDL_Renderer* renderer, SDL_Surface* target, TextureStore& textures, TextCache& text)
        : renderer_(renderer), target_(target), textures_(textures), text_(text) {}

    void Paint(const engine::DrawList& list, engine::Vec2 canvasSize, const Fit& fit);

private:
    // An opaque picture or rectangle over the whole canvas, which hides what is drawn before it.
    bool HidesCanvas(const engine::DrawCommand& command, const Fit& fit, const SDL_Rect& canvas);
    LoadedTexture TextureFor(const engine::DrawCommand& command, const SDL_FRect& target);
    void PaintSprite(const engine::DrawCommand& command, const Fit& fit);
    void Shade(const SDL_FRect& area, Uint8 keep);
    void PaintRect(const engine::DrawCommand& command, const Fit& fit);
    void PaintText(const engine::DrawCommand& command, const Fit& fit);

    SDL_Renderer* renderer_;
    SDL_Surface* target_;
    TextureStore& textures_;
    TextCache& text_;
};

}  // namespace platform::sdl
