/*
 * Loads the whole file into memory and has the decoder write its rows straight into an SDL
 * surface, which is created by a callback once the picture's size and opacity are known. Returning
 * early leaves the outcome at NotHandled, as for a file that cannot be read.
 */
#include "platform/sdl/PngReader.h"

#include <fstream>
#include <memory>
#include <vector>

#include "platform/codecs/PngPixels.h"

namespace platform::sdl {

PngRead ReadPng(const std::filesystem::path& file, const std::atomic<bool>* stop) {
    PngRead read;
    if (SDL_BYTEORDER != SDL_LIL_ENDIAN) return read;
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    std::ifstream in(file, std::ios::binary);
    if (error || !in) return read;
    std::vector<uint8_t> bytes(size);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) return read;
    // Owns the pixels while decoding runs, so a picture stopped or given up part way is freed on
    // return.
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(nullptr, SDL_FreeSurface);
    const auto rows = [&](uint32_t width, uint32_t height, bool opaque, size_t& pitch) -> uint8_t* {
        read.opaque = opaque;
        surface.reset(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(width), static_cast<int>(height), 32,
                                                     TextureLayoutOf(opaque)));
        if (!surface) return nullptr;
        // SDL chooses the row stride, which may exceed width times four, so the decoder has to be
        // told it.
        pitch = static_cast<size_t>(surface->pitch);
        return static_cast<uint8_t*>(surface->pixels);
    };
    switch (codecs::DecodePng(bytes, rows, stop)) {
        case codecs::PngOutcome::Decoded:
            read.outcome = PngRead::Outcome::Decoded;
            // Ownership passes to the caller here, and on no other outcome.
            read.surface = surface.release();
            break;
        case codecs::PngOutcome::NotHandled: read.outcome = PngRead::Outcome::NotHandled; break;
        case codecs::PngOutcome::NoRoom:
            read.outcome = PngRead::Outcome::Failed;
            read.error = SDL_GetError();
            break;
        case codecs::PngOutcome::Stopped: read.outcome = PngRead::Outcome::Stopped; break;
    }
    return read;
}

}  // namespace platform::sdl
