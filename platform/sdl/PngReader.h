// Reads the PNGs the content tools write (8 bits a channel, RGB or RGBA, not interlaced, no
// transparent colour) straight into the 32-bit layout textures are made from: the same pixels
// SDL_image and a conversion give, without the second copy, and inflated with libdeflate, several
// times faster than zlib on flat artwork. Every chunk's CRC and the pixels' checksum are checked.
// It can be told to stop between rows (a worker asked to quit). Every other picture, and one this
// finds damaged, is left to SDL_image, which says what is wrong with it.
#pragma once

#include <SDL.h>

#include <atomic>
#include <filesystem>
#include <string>

namespace platform::sdl {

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
