// The pixels under a translucent fill over the whole canvas (a dialog's mask, an ad's curtain),
// kept on a software target while everything drawn up to that fill stays the same from frame to
// frame, so such a frame starts from them and paints only what lies above. What is under a mask
// is mostly still (the game pauses under an ad; the page switcher hides the pet), and what is
// painted is a function of the draw commands alone, so the kept pixels are the ones the frame
// would paint. The copy is taken where the commands up to the fill were the same in the last
// frame too, and is kept until its memory is wanted back: a mask that comes again (the next of a
// run of ads) finds it, and neither allocates nor faults in a canvas of pages anew.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/render/DrawList.h"

namespace platform::sdl {

class Backdrop {
public:
    // `target` is the software renderer's surface; `reserve` is told the memory the kept pixels
    // take before they take it and in each frame they serve, and 0 once they are freed.
    Backdrop(SDL_Renderer* renderer, SDL_Surface& target, std::function<void(size_t)> reserve)
        : renderer_(renderer), target_(target), reserve_(std::move(reserve)) {}
    ~Backdrop();
    Backdrop(const Backdrop&) = delete;
    Backdrop& operator=(const Backdrop&) = delete;

    // Starts a frame that paints `list` from command `first` into `canvas`, `masks` being the
    // indices of its translucent fills over the whole canvas, in order. Returns the command to
    // paint from: past the kept fill when its pixels were put back, else `first`.
    size_t Begin(const engine::DrawList& list, size_t first, const SDL_Rect& canvas, const std::vector<size_t>& masks);
    // After command `index` is painted: keeps the pixels when the frame chose to keep them there.
    void Painted(size_t index);
    // Ends the frame: its commands are what the next one is compared with.
    void End(const engine::DrawList& list);

    // Whether the last frame started from the kept pixels.
    bool reused() const { return reused_; }
    bool holdsPixels() const { return pixels_ != nullptr; }
    // Gives the kept pixels' memory back (the next mask allocates it again).
    void Free();

private:

    // How many of the list's first commands draw what the last frame's drew.
    size_t SamePrefix(const engine::DrawList& list) const;
    size_t Bytes() const;  // of the kept pixels
    void Keep();
    void Restore();

    SDL_Renderer* renderer_;
    SDL_Surface& target_;
    std::function<void(size_t)> reserve_;
    SDL_Surface* pixels_ = nullptr;  // the canvas after the kept fill
    size_t keptAt_ = 0;              // the kept fill's command
    bool kept_ = false;
    size_t keepAt_ = SIZE_MAX;  // this frame keeps the pixels after this command
    bool reused_ = false;
    SDL_Rect canvas_{0, 0, 0, 0};
    size_t first_ = 0;
    engine::DrawList previous_;
};

}  // namespace platform::sdl
