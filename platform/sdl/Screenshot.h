// The renderer's current output saved as an opaque PNG.
#pragma once

#include <SDL.h>

#include <filesystem>
#include <string>

namespace sdl {

// Reads what has been drawn since the last present. False, with the reason, when it cannot.
bool SaveScreenshot(SDL_Renderer* renderer, const std::filesystem::path& file, std::string& error);

}  // namespace sdl
