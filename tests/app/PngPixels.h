// Reading back a saved PNG for pixel checks.
#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace app_test {

struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
};

// An image that cannot be loaded leaves the object empty at 0 x 0, so check loaded() before
// calling At, which does not check its coordinates.
class PngPixels {
public:
    explicit PngPixels(const std::filesystem::path& file) {
        std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> loaded(IMG_Load(file.c_str()), SDL_FreeSurface);
        if (!loaded) return;
        // One fixed pixel format, whatever the file holds, is what makes the shifts in At correct.
        std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> argb(
            SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0), SDL_FreeSurface);
        width_ = argb->w;
        height_ = argb->h;
        for (int y = 0; y < height_; ++y) {
            // Rows are pitch bytes apart, which can be more than width * 4, so padding is skipped
            // here and pixels_ ends up tightly packed.
            const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
            pixels_.insert(pixels_.end(), row, row + width_);
        }
    }

    bool loaded() const { return !pixels_.empty(); }
    int width() const { return width_; }
    int height() const { return height_; }
    Rgb At(int x, int y) const {
        uint32_t p = pixels_[static_cast<size_t>(y * width_ + x)];
        // Alpha is dropped: 0xFF102030 gives {16, 32, 48}.
        return {static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF), static_cast<int>(p & 0xFF)};
    }
    // Pixels inside [x, x + w) x [y, y + h) for which the test holds.
    template <class Test>
    int Count(int x, int y, int w, int h, Test test) const {
        int count = 0;
        // Clipped at the right and bottom only, so x and y must not be negative.
        for (int row = y; row < y + h && row < height_; ++row)
            for (int column = x; column < x + w && column < width_; ++column)
                if (test(At(column, row))) ++count;
        return count;
    }
    int DistinctColours() const {
        // Works on a copy because sorting reorders the pixels. Alpha counts here, unlike in At.
        std::vector<uint32_t> sorted = pixels_;
        std::sort(sorted.begin(), sorted.end());
        return static_cast<int>(std::unique(sorted.begin(), sorted.end()) - sorted.begin());
    }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<uint32_t> pixels_;
};

}  // namespace app_test
