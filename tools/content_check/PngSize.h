// The pixel size of a PNG file, read from its header.
#pragma once

#include <filesystem>
#include <optional>

namespace content_check {

struct PixelSize {
    unsigned width = 0;
    unsigned height = 0;
    bool operator==(const PixelSize&) const = default;
};

// Nothing when the file is missing or does not start like a PNG.
std::optional<PixelSize> ReadPngSize(const std::filesystem::path& file);

}  // namespace content_check
