/*
 * Reads the renderer's output back as 24-bit RGB, either through a surface into a PNG or into a
 * plain byte vector.
 */
#include "platform/sdl/Screenshot.h"

#include <SDL_image.h>

#include <memory>

namespace platform::sdl {

bool SaveScreenshot(SDL_Renderer* renderer, const std::filesystem::path& file, std::string& error) {
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24), SDL_FreeSurface);
    // The order matters: a null surface stops the chain before it is dereferenced, and the first
    // failing step leaves the error reported below.
    if (!surface || SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB24, surface->pixels, surface->pitch) != 0 ||
        IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        error = "cannot save the screenshot \"" + file.string() + "\": " + SDL_GetError();
        return false;
    }
    return true;
}

bool ReadPixels(SDL_Renderer* renderer, Pixels& out) {
    SDL_GetRendererOutputSize(renderer, &out.width, &out.height);
    // Rows are packed without padding, matching the pitch passed below: 640 x 480 takes 921600
    // bytes.
    out.rgb.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height) * 3);
    return SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB24, out.rgb.data(), out.width * 3) == 0;
}

}  // namespace platform::sdl
