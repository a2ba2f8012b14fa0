#include "platform/codecs/PngPixels.h"

#include <libdeflate.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

namespace platform::codecs {

namespace {

constexpr uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr uint32_t kLargestSide = 1 << 14;

uint32_t BigEndian(const uint8_t* bytes) {
    return static_cast<uint32_t>(bytes[0]) << 24 | static_cast<uint32_t>(bytes[1]) << 16 |
           static_cast<uint32_t>(bytes[2]) << 8 | bytes[3];
}

struct Image {
    uint32_t width = 0;
    uint32_t height = 0;
    size_t channels = 0;  // 3: RGB, 4: RGBA
    std::vector<std::span<const uint8_t>> idats;  // every IDAT chunk's data, in order
};

// The IDAT chunks' data joined, as one allocation.
std::vector<uint8_t> Joined(const std::vector<std::span<const uint8_t>>& parts) {
    size_t bytes = 0;
    for (auto part : parts) bytes += part.size();
    std::vector<uint8_t> joined;
    joined.reserve(bytes);
    for (auto part : parts) joined.insert(joined.end(), part.begin(), part.end());
    return joined;
}

// The chunks of a plain 8-bit RGB or RGBA picture, each with a sound CRC, up to IEND; false for
// anything else (a transparent colour, a palette picture, interlacing, a damaged file).
bool ReadChunks(std::span<const uint8_t> file, Image& image) {
    if (file.size() < sizeof kSignature || std::memcmp(file.data(), kSignature, sizeof kSignature) != 0) return false;
    bool header = false;
    for (size_t at = sizeof kSignature; at + 12 <= file.size();) {
        const uint32_t length = BigEndian(&file[at]);
        if (length > file.size() - at - 12) return false;
        const uint8_t* type = &file[at + 4];
        const uint8_t* data = type + 4;
        if (libdeflate_crc32(0, type, length + 4) != BigEndian(data + length)) return false;
        if (std::memcmp(type, "IHDR", 4) == 0) {
            if (header || length != 13) return false;
            image.width = BigEndian(data);
            image.height = BigEndian(data + 4);
            const uint8_t depth = data[8];
            const uint8_t colour = data[9];
            if (image.width == 0 || image.height == 0 || image.width > kLargestSide || image.height > kLargestSide ||
                depth != 8 || (colour != 2 && colour != 6) || data[10] != 0 || data[11] != 0 || data[12] != 0)
                return false;
            image.channels = colour == 2 ? 3 : 4;
            header = true;
        } else if (!header || std::memcmp(type, "tRNS", 4) == 0) {
            return false;
        } else if (std::memcmp(type, "IDAT", 4) == 0) {
            image.idats.emplace_back(data, length);
        } else if (std::memcmp(type, "IEND", 4) == 0) {
            return !image.idats.empty();
        }
        at += 12 + length;
    }
    return false;
}

// The neighbour nearest to left + up - upLeft (ties to left, then up).
uint8_t Paeth(int left, int up, int upLeft) {
    const int toLeft = std::abs(up - upLeft);
    const int toUp = std::abs(left - upLeft);
    const int toUpLeft = std::abs(left + up - 2 * upLeft);
    return static_cast<uint8_t>(toLeft <= toUp && toLeft <= toUpLeft ? left : toUp <= toUpLeft ? up : upLeft);
}

// Undoes one row's filter in place (`step` bytes a pixel; the first pixel has no left or upper
// left neighbour); false for an unknown filter.
bool Unfilter(uint8_t filter, uint8_t* row, const uint8_t* up, size_t bytes, size_t step) {
    switch (filter) {
        case 0: return true;
        case 1:
            for (size_t i = step; i < bytes; ++i) row[i] = static_cast<uint8_t>(row[i] + row[i - step]);
            return true;
        case 2:
            for (size_t i = 0; i < bytes; ++i) row[i] = static_cast<uint8_t>(row[i] + up[i]);
            return true;
        case 3:
            for (size_t i = 0; i < step; ++i) row[i] = static_cast<uint8_t>(row[i] + up[i] / 2);
            for (size_t i = step; i < bytes; ++i) row[i] = static_cast<uint8_t>(row[i] + (row[i - step] + up[i]) / 2);
            return true;
        case 4:
            for (size_t i = 0; i < step; ++i) row[i] = static_cast<uint8_t>(row[i] + up[i]);
            for (size_t i = step; i < bytes; ++i) row[i] = static_cast<uint8_t>(row[i] + Paeth(row[i - step], up[i], up[i - step]));
            return true;
        default: return false;
    }
}

// RGB(A) bytes to B, G, R and alpha (0 where there is none) from the lowest byte up.
void Swizzle(const uint8_t* from, uint8_t* to, uint32_t width, size_t channels) {
    for (uint32_t x = 0; x < width; ++x, from += channels, to += 4) {
        to[0] = from[2];
        to[1] = from[1];
        to[2] = from[0];
        to[3] = channels == 4 ? from[3] : 0;
    }
}

struct DecompressorDeleter {
    void operator()(libdeflate_decompressor* decompressor) const { libdeflate_free_decompressor(decompressor); }
};

}  // namespace

PngOutcome DecodePng(std::span<const uint8_t> file, const PngRows& rows, const std::atomic<bool>* stop) {
    Image image;
    if (!ReadChunks(file, image)) return PngOutcome::NotHandled;
    size_t pitch = 0;
    uint8_t* target = rows(image.width, image.height, image.channels == 3, pitch);
    if (!target) return PngOutcome::NoRoom;
    const size_t stride = 1 + image.width * image.channels;
    const size_t filteredBytes = stride * image.height;
    // Filtered rows no longer than the target's (RGB) are inflated into the end of the target and
    // each row is written out ahead of the rows still to read; longer ones (RGBA) need a buffer.
    std::unique_ptr<uint8_t[]> buffer;
    uint8_t* filtered = target + pitch * image.height - filteredBytes;
    if (pitch < stride) {
        buffer.reset(new (std::nothrow) uint8_t[filteredBytes]);
        if (!buffer) return PngOutcome::NotHandled;
        filtered = buffer.get();
    }
    const std::vector<uint8_t> joined = image.idats.size() > 1 ? Joined(image.idats) : std::vector<uint8_t>{};
    const std::span<const uint8_t> compressed = image.idats.size() > 1 ? std::span<const uint8_t>(joined) : image.idats[0];
    std::unique_ptr<libdeflate_decompressor, DecompressorDeleter> inflater(libdeflate_alloc_decompressor());
    size_t inflated = 0;
    if (!inflater ||
        libdeflate_zlib_decompress(inflater.get(), compressed.data(), compressed.size(), filtered, filteredBytes,
                                   &inflated) != LIBDEFLATE_SUCCESS ||
        inflated != filteredBytes)
        return PngOutcome::NotHandled;
    // The row above, unfiltered: a row written out may cover its own filtered bytes.
    std::vector<uint8_t> up(stride - 1);
    for (uint32_t y = 0; y < image.height; ++y) {
        uint8_t* row = filtered + y * stride;
        if (stop && stop->load(std::memory_order_relaxed)) return PngOutcome::Stopped;
        if (!Unfilter(row[0], row + 1, up.data(), stride - 1, image.channels)) return PngOutcome::NotHandled;
        std::memcpy(up.data(), row + 1, stride - 1);
        Swizzle(up.data(), target + y * pitch, image.width, image.channels);
    }
    return PngOutcome::Decoded;
}

}  // namespace platform::codecs
