/*
 * Tells the format from the first two bytes: FF D8 goes to the JPEG walk, and anything else must
 * complete the eight-byte PNG signature. Both parsers go on from where the stream then stands, and
 * a read that comes up short gives nullopt.
 */
#include "platform/sdl/PictureHeader.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>

namespace platform::sdl {

namespace {

constexpr std::array<unsigned char, 8> kPngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// Shifts in one byte at a time, highest first: 01 02 gives 0x0102, or 258. More than four bytes
// would push the first ones out.
uint32_t BigEndian(const unsigned char* bytes, int count) {
    uint32_t value = 0;
    for (int i = 0; i < count; ++i) value = value << 8 | bytes[i];
    return value;
}

std::optional<PictureSize> Checked(uint32_t width, uint32_t height) {
    // The bound, 1048576 a side and itself accepted, also keeps the casts to int from overflowing.
    if (width == 0 || height == 0 || width > 1u << 20 || height > 1u << 20) return std::nullopt;
    return PictureSize{static_cast<int>(width), static_cast<int>(height)};
}

// The first chunk of a PNG is its header: width and height, four bytes each.
std::optional<PictureSize> PngSize(std::istream& in) {
    // Length in bytes 0 to 3, type in 4 to 7, width in 8 to 11, height in 12 to 15.
    unsigned char chunk[16];
    if (!in.read(reinterpret_cast<char*>(chunk), sizeof chunk) || std::memcmp(chunk + 4, "IHDR", 4) != 0)
        return std::nullopt;
    return Checked(BigEndian(chunk + 8, 4), BigEndian(chunk + 12, 4));
}

bool IsStartOfFrame(unsigned char marker) {
    // SOF0..SOF15, except DHT (C4), JPG (C8) and DAC (CC), which share the range.
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Walks the JPEG's segments up to its start-of-frame, which holds height and width.
std::optional<PictureSize> JpegSize(std::istream& in) {
    for (;;) {
        unsigned char marker[2];
        if (!in.read(reinterpret_cast<char*>(marker), 2) || marker[0] != 0xFF) return std::nullopt;
        if (marker[1] == 0xFF) {
            // Steps back so that the second FF is read again as the start of the next marker: FF
            // FF C0 becomes FF C0.
            in.seekg(-1, std::ios::cur);  // fill byte
            continue;
        }
        unsigned char length[2];
        if (!in.read(reinterpret_cast<char*>(length), 2)) return std::nullopt;
        uint32_t size = BigEndian(length, 2);
        // The length counts its own two bytes; a smaller one would wrap around in the subtraction
        // below.
        if (size < 2) return std::nullopt;
        if (IsStartOfFrame(marker[1])) {
            unsigned char frame[5];
            if (!in.read(reinterpret_cast<char*>(frame), sizeof frame)) return std::nullopt;
            // One byte of sample precision comes first, then height before width.
            return Checked(BigEndian(frame + 3, 2), BigEndian(frame + 1, 2));
        }
        // A length of 16 skips 14 bytes. A skip past the end makes the next read fail, which ends
        // the loop.
        in.seekg(size - 2, std::ios::cur);
    }
}

}  // namespace

std::optional<PictureSize> ReadPictureSize(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char start[8];
    if (!in.read(reinterpret_cast<char*>(start), 2)) return std::nullopt;
    if (start[0] == 0xFF && start[1] == 0xD8) return JpegSize(in);
    if (!in.read(reinterpret_cast<char*>(start + 2), 6) || std::memcmp(start, kPngSignature.data(), 8) != 0)
        return std::nullopt;
    return PngSize(in);
}

}  // namespace platform::sdl
