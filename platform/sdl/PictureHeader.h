// The size of a PNG or JPEG picture read from its header, without decoding its pixels, and whether
// it is likely opaque.
#pragma once

#include <filesystem>
#include <optional>

namespace platform::sdl {

struct PictureSize {
    int width = 0;
    int height = 0;
    bool opaque = false;  // a JPEG, or a PNG whose colours have no alpha channel (it may still name a clear colour)
};

// Nullopt when the file cannot be read or is neither a PNG nor a baseline/progressive JPEG.
std::optional<PictureSize> ReadPictureSize(const std::filesystem::path& file);

}  // namespace platform::sdl
