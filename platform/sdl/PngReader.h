// Reads the PNGs the content tools write into an SDL surface in the 32-bit layout textures are
// made from (RGB888 or ARGB8888), through the decoder in platform/codecs/PngPixels.h: the same
// pixels SDL_image and a conversion give, without the second copy. Every other picture, and one
// found damaged, is left to SDL_image, which says what is wrong with it.
#pragma once

#include <SDL.h>

#include <atomic>
#include <filesystem>
#include <string>

namespace platform::sdl {

// The 32-bit layout a picture's texture is made in: without alpha for an opaque picture.
inline Uint32 TextureLayoutOf(bool opaque) { return opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888; }

struct PngRead {
    enum class Outcome { Decoded, NotHandled, Failed, Stopped };
    Outcome outcome = Outcome::NotHandled;
    SDL_Surface* surface = nullptr;  // when decoded: SDL_PIXELFORMAT_RGB888 or ARGB8888, owned by the caller
    bool opaque = false;
    std::string error;  // when failed (no memory for the pixels)
};

// `stop`, when given, is looked at before each row.
PngRead ReadPng(const std::filesystem::path& file, const std::atomic<bool>* stop = nullptr);

}  // namespace platform::sdl
