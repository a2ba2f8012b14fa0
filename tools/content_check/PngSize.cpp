/*
 * Reads the first 24 bytes of a file and takes the picture size from them, without decoding any
 * pixels.
 */
#include "tools/content_check/PngSize.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>

namespace content_check {
namespace {

constexpr std::array<unsigned char, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// Each byte is widened to unsigned before shifting, as a promoted int could overflow at 24 bits.
// Bytes 0, 0, 1, 0 give 256.
unsigned BigEndian32(const unsigned char* bytes) {
    return (unsigned{bytes[0]} << 24) | (unsigned{bytes[1]} << 16) | (unsigned{bytes[2]} << 8) |
           unsigned{bytes[3]};
}

}  // namespace

std::optional<PixelSize> ReadPngSize(const std::filesystem::path& file) {
    // Signature, then the IHDR chunk: length, type, width, height.
    std::array<unsigned char, 24> header{};
    std::ifstream stream(file, std::ios::binary);
    // A file shorter than 24 bytes fails here.
    if (!stream.read(reinterpret_cast<char*>(header.data()), header.size())) return std::nullopt;
    if (std::memcmp(header.data(), kSignature.data(), kSignature.size()) != 0 ||
        std::memcmp(header.data() + 12, "IHDR", 4) != 0) {
        return std::nullopt;
    }
    return PixelSize{BigEndian32(header.data() + 16), BigEndian32(header.data() + 20)};
}

}  // namespace content_check
