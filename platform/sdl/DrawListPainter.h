// Paints the engine's draw list with SDL_Renderer: the canvas fitted into the output with black
// bars around it, sprites and rectangles tinted by their colour, text lines from the text cache
// rendered at the output's pixel size.
#pragma once

#include <SDL.h>

#include "engine/render/DrawList.h"
#include "platform/sdl/Fit.h"
#include "platform/sdl/TextCache.h"
#include "platform/sdl/TextureStore.h"

namespace sdl {

class DrawListPainter {
public:
    DrawListPainter(SDL_Renderer* renderer, TextureStore& textures, TextCache& text)
        : renderer_(renderer), textures_(textures), text_(text) {}

    void Paint(const engine::DrawList& list, engine::Vec2 canvasSize, const Fit& fit);

private:
    void PaintSprite(const engine::DrawCommand& command, const Fit& fit);
    void PaintRect(const engine::DrawCommand& command, const Fit& fit);
    void PaintText(const engine::DrawCommand& command, const Fit& fit);

    SDL_Renderer* renderer_;
    TextureStore& textures_;
    TextCache& text_;
};

}  // namespace sdl
