// The renderer's current output saved as an opaque PNG.
#pragma once

#include <SDL.h>

#include <filesystem>
#include <cstdint>
#include <string>
#include <vector>

namespace platform::sdl {

// Reads what has been drawn since the last present. False, with the reason, when it cannot.
bool SaveScreenshot(SDL_Renderer* renderer, const std::filesystem::path& file, std::string& error);

// The output's pixels as RGB bytes, row after row, with its size.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb;
};
bool ReadPixels(SDL_Renderer* renderer, Pixels& out);

}  // namespace platform::sdl
