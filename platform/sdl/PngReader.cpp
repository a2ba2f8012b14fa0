#include "platform/sdl/PngReader.h"

#include <png.h>

#include <cstdio>

namespace platform::sdl {

namespace {

// libpng reports through these; an error jumps back to the setjmp of the step that was running.
void OnError(png_structp png, png_const_charp message) {
    static_cast<std::string*>(png_get_error_ptr(png))->assign(message);
    png_longjmp(png, 1);
}
void OnWarning(png_structp, png_const_charp) {}

enum class Layout { Unsupported, Opaque, WithAlpha };

// Reads the header and sets the transforms to BGRX or BGRA bytes (RGB888 and ARGB8888 on a
// little-endian machine). No object with a destructor lives across the setjmp.
Layout Prepare(png_structp png, png_infop info, FILE* file) {
    if (setjmp(png_jmpbuf(png))) return Layout::Unsupported;
    // Each chunk's CRC already guards the compressed pixels; the checksum of the inflated ones
    // costs a pass over every byte.
    png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
    png_init_io(png, file);
    png_read_info(png, info);
    const int depth = png_get_bit_depth(png, info);
    const int colour = png_get_color_type(png, info);
    const bool plain = depth == 8 && png_get_interlace_type(png, info) == PNG_INTERLACE_NONE &&
                       !png_get_valid(png, info, PNG_INFO_tRNS);
    if (!plain || (colour != PNG_COLOR_TYPE_RGB && colour != PNG_COLOR_TYPE_RGB_ALPHA)) return Layout::Unsupported;
    png_set_bgr(png);
    if (colour == PNG_COLOR_TYPE_RGB) png_set_filler(png, 0, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
    return colour == PNG_COLOR_TYPE_RGB ? Layout::Opaque : Layout::WithAlpha;
}

PngRead::Outcome ReadRows(png_structp png, SDL_Surface* surface, const std::atomic<bool>* stop) {
    if (setjmp(png_jmpbuf(png))) return PngRead::Outcome::Failed;
    auto* row = static_cast<png_bytep>(surface->pixels);
    for (int y = 0; y < surface->h; ++y, row += surface->pitch) {
        if (stop && stop->load(std::memory_order_relaxed)) return PngRead::Outcome::Stopped;
        png_read_row(png, row, nullptr);
    }
    png_read_end(png, nullptr);
    return PngRead::Outcome::Decoded;
}

bool IsLittleEndian() { return SDL_BYTEORDER == SDL_LIL_ENDIAN; }

}  // namespace

PngRead ReadPng(const std::filesystem::path& file, const std::atomic<bool>* stop) {
    PngRead read;
    if (!IsLittleEndian()) return read;
    FILE* in = std::fopen(file.c_str(), "rb");
    if (!in) return read;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &read.error, OnError, OnWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    const Layout layout = info ? Prepare(png, info, in) : Layout::Unsupported;
    if (layout != Layout::Unsupported) {
        read.opaque = layout == Layout::Opaque;
        read.surface = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(png_get_image_width(png, info)),
                                                      static_cast<int>(png_get_image_height(png, info)), 32,
                                                      read.opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888);
        read.outcome = read.surface ? ReadRows(png, read.surface, stop) : PngRead::Outcome::Failed;
        if (!read.surface) read.error = SDL_GetError();
        if (read.outcome != PngRead::Outcome::Decoded) {
            SDL_FreeSurface(read.surface);
            read.surface = nullptr;
        }
    }
    if (read.outcome != PngRead::Outcome::Failed) read.error.clear();
    png_destroy_read_struct(png ? &png : nullptr, info ? &info : nullptr, nullptr);
    std::fclose(in);
    return read;
}

}  // namespace platform::sdl
