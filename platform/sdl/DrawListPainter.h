// Paints the engine's draw list with SDL_Renderer: the canvas fitted into the output with black
// bars around it, sprites and rectangles tinted by their colour, text lines from the text cache
// rendered at the output's pixel size. What an opaque picture or rectangle over the whole canvas
// hides (the clear colour and everything drawn before it) is skipped, and the output is cleared
// only where bars show. On a software target, translucent fills and grey shades are blended
// straight into its pixels (the same pixels as SDL's, faster), and what lies under a mask over the
// whole canvas is kept while it stays the same (Backdrop); the pictures and lines it shows count
// as drawn meanwhile, so the caches still hold them when they are painted again.
#pragma once

#include <SDL.h>

#include <memory>

#include "engine/render/DrawList.h"
#include "platform/sdl/Backdrop.h"
#include "platform/sdl/Fit.h"
#include "platform/sdl/TextCache.h"
#include "platform/sdl/TextureStore.h"

namespace platform::sdl {

class DrawListPainter {
public:
    // `target` is the surface a software renderer draws into, when there is one: grey shades are
    // then applied to its pixels directly.
    DrawListPainter(SDL_Renderer* renderer, SDL_Surface* target, TextureStore& textures, TextCache& text)
        : renderer_(renderer), target_(target), textures_(textures), text_(text),
          backdrop_(target && target->format->BytesPerPixel == 4
                        ? std::make_unique<Backdrop>(renderer, *target,
                                                     [this](size_t bytes) {
                                                         textures_.ReserveBytes(bytes, [this] { backdrop_->Free(); });
                                                     })
                        : nullptr) {}

    void Paint(const engine::DrawList& list, engine::Vec2 canvasSize, const Fit& fit);
    // What is kept under a mask; none without a software target.
    const Backdrop* backdrop() const { return backdrop_.get(); }

private:
    // An opaque picture or rectangle over the whole canvas, which hides what is drawn before it.
    bool HidesCanvas(const engine::DrawCommand& command, const Fit& fit, const SDL_Rect& canvas);
    // A translucent fill over the whole canvas: the place to keep what is under it.
    static bool MasksCanvas(const engine::DrawCommand& command, const Fit& fit, const SDL_Rect& canvas);
    struct Source {
        LoadedTexture loaded;
        bool mirrored = false;  // already mirrored as the command asks
    };
    DrawnFrom SourceOf(const engine::DrawCommand& command, const SDL_FRect& target) const;
    Source TextureFor(const engine::DrawCommand& command, const SDL_FRect& target);
    // The line a text command draws, at the output's pixel size, in its opaque colour.
    struct Line {
        const std::string& text;
        int pixelSize;
        SDL_Color color;
    };
    static Line LineOf(const engine::DrawCommand& command, const Fit& fit);
    // Commands [from, to) are shown by the kept backdrop: their pictures and lines count as drawn.
    void KeepShown(const engine::DrawList& list, size_t from, size_t to, const Fit& fit);
    void PaintSprite(const engine::DrawCommand& command, const Fit& fit);
    void Shade(const SDL_FRect& area, Uint8 keep);
    void PaintRect(const engine::DrawCommand& command, const Fit& fit);
    void PaintText(const engine::DrawCommand& command, const Fit& fit);

    SDL_Renderer* renderer_;
    SDL_Surface* target_;
    TextureStore& textures_;
    TextCache& text_;
    std::unique_ptr<Backdrop> backdrop_;  // on a software target
};

}  // namespace platform::sdl
