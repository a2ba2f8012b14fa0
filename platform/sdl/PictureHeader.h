// The size of a PNG or JPEG picture read from its header, without decoding its pixels.
#pragma once

#include <filesystem>
#include <optional>

namespace platform::sdl {

struct PictureSize {
    int width = 0;
    int height = 0;
};

// Nullopt when the file cannot be read or is neither a PNG nor a baseline/progressive JPEG.
std::optional<PictureSize> ReadPictureSize(const std::filesystem::path& file);

}  // namespace platform::sdl
