// A picture file, decoded as the desktop game decodes the pack's PNGs before any general decoder.
// An input whose first byte is odd is taken as filtered rows instead and wrapped in a sound PNG
// first (checksums a fuzzer would rarely get right), so the row filters see every kind of pixel
// data; such a picture must decode unless a row names an unknown filter.
#include <libdeflate.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/codecs/PngPixels.h"

namespace {

void Put32(std::vector<uint8_t>& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

void PutChunk(std::vector<uint8_t>& out, const char* type, std::span<const uint8_t> data) {
    Put32(out, static_cast<uint32_t>(data.size()));
    const size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    Put32(out, libdeflate_crc32(0, &out[start], out.size() - start));
}

// Width, height and colour type from three bytes, the rest as the filtered rows (repeated to fill).
std::vector<uint8_t> WrapRows(std::span<const uint8_t> input, bool& filtersKnown) {
    const uint32_t width = 1 + input[0] % 64;
    const uint32_t height = 1 + input[1] % 64;
    const uint8_t colour = input[2] % 2 ? 6 : 2;
    const size_t stride = 1 + width * (colour == 6 ? 4 : 3);
    std::vector<uint8_t> rows(stride * height);
    const auto pixels = input.subspan(3);
    for (size_t i = 0; i < rows.size(); ++i) rows[i] = pixels.empty() ? 0 : pixels[i % pixels.size()];
    filtersKnown = true;
    for (size_t y = 0; y < height; ++y) filtersKnown = filtersKnown && rows[y * stride] <= 4;

    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<uint8_t> header;
    Put32(header, width);
    Put32(header, height);
    header.insert(header.end(), {8, colour, 0, 0, 0});
    PutChunk(png, "IHDR", header);
    libdeflate_compressor* compressor = libdeflate_alloc_compressor(1);
    std::vector<uint8_t> compressed(libdeflate_zlib_compress_bound(compressor, rows.size()));
    compressed.resize(libdeflate_zlib_compress(compressor, rows.data(), rows.size(), compressed.data(), compressed.size()));
    libdeflate_free_compressor(compressor);
    PutChunk(png, "IDAT", compressed);
    PutChunk(png, "IEND", {});
    return png;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<uint8_t> pixels;
    const auto rows = [&](uint32_t width, uint32_t height, bool, size_t& pitch) -> uint8_t* {
        // What a damaged header can claim stays within what a fuzzer's run may hold.
        if (static_cast<uint64_t>(width) * height > (1u << 22)) return nullptr;
        pitch = static_cast<size_t>(width) * 4;
        pixels.assign(pitch * height, 0);
        return pixels.data();
    };
    if (size >= 4 && data[0] % 2 == 1) {
        bool filtersKnown = false;
        const std::vector<uint8_t> png = WrapRows(std::span(data + 1, size - 1), filtersKnown);
        const auto outcome = platform::codecs::DecodePng(png, rows);
        if (filtersKnown && outcome != platform::codecs::PngOutcome::Decoded) __builtin_trap();
    } else {
        platform::codecs::DecodePng(std::span(data, size), rows);
    }
    return 0;
}
