// Compares screenshots pixel by pixel: for each pair of PNGs, the pixels whose colour differs
// and the largest difference of one channel. Exit status 1 when any pair differs, 2 when a file
// cannot be read. Usage: bunnytap_png_diff BEFORE AFTER [BEFORE AFTER]...
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The result is empty when the file cannot be loaded or converted, and main tests for that.
// Converting to one 32-bit layout lets Pixel read pictures of any PNG format the same way, and it
// leaves alpha out of the comparison.
Surface Read(const char* file) {
    Surface loaded(IMG_Load(file), SDL_FreeSurface);
    if (!loaded) return {nullptr, SDL_FreeSurface};
    return Surface(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGB888, 0), SDL_FreeSurface);
}

// The pitch counts bytes and may include padding, so the row is found before the cast to 32-bit
// pixels. The mask drops the unused top byte.
uint32_t Pixel(const SDL_Surface& s, int x, int y) {
    return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s.pixels) + y * s.pitch)[x] & 0xFFFFFF;
}

// For 0x102030 and 0x10250F the channels differ by 33, 5 and 0, so the result is 33.
int ChannelDifference(uint32_t a, uint32_t b) {
    int largest = 0;
    for (int shift = 0; shift < 24; shift += 8)
        largest = std::max(largest, std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)));
    return largest;
}

}  // namespace

int main(int argc, char** argv) {
    // The program name counts too, so whole pairs make argc odd: two pairs give 5.
    if (argc < 3 || argc % 2 == 0) {
        std::fprintf(stderr, "usage: %s BEFORE AFTER [BEFORE AFTER]...\n", argv[0]);
        return 2;
    }
    int status = 0;
    for (int i = 1; i + 1 < argc; i += 2) {
        Surface before = Read(argv[i]);
        Surface after = Read(argv[i + 1]);
        if (!before || !after) {
            std::fprintf(stderr, "cannot read %s: %s\n", before ? argv[i + 1] : argv[i], IMG_GetError());
            return 2;
        }
        // Pixels are read from both pictures at the same coordinates, so the sizes must match
        // first. The remaining pairs are still compared.
        if (before->w != after->w || before->h != after->h) {
            std::printf("%s: size %dx%d, was %dx%d\n", argv[i + 1], after->w, after->h, before->w, before->h);
            status = 1;
            continue;
        }
        long differing = 0;
        int largest = 0;
        for (int y = 0; y < before->h; ++y)
            for (int x = 0; x < before->w; ++x) {
                int difference = ChannelDifference(Pixel(*before, x, y), Pixel(*after, x, y));
                differing += difference > 0;
                largest = std::max(largest, difference);
            }
        std::printf("%s: %ld pixels differ, largest channel difference %d\n", argv[i + 1], differing, largest);
        if (differing > 0) status = 1;
    }
    return status;
}
