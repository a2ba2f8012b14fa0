// Decodes the PNGs the content tools write (8 bits a channel, RGB or RGBA, not interlaced, no
// transparent colour) from their bytes straight into 32-bit rows the caller provides, inflated
// with libdeflate, several times faster than zlib on flat artwork. Every chunk's CRC and the
// pixels' checksum are checked. Every other picture, and one found damaged, is not handled: a
// general decoder is to say what is wrong with it.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>

namespace platform::codecs {

enum class PngOutcome { Decoded, NotHandled, NoRoom, Stopped };

// Where the pixels go, asked once the picture's chunks are read: the first of `height` rows,
// `pitch` bytes apart, each pixel B, G, R and alpha from the lowest byte up (alpha 0 for an
// opaque picture); nullptr when there is no room for them. An RGB picture is inflated into them
// before it is unfiltered, so it needs no buffer of its own. The rows belong to the caller, who
// throws them away unless the outcome is Decoded.
using PngRows = std::function<uint8_t*(uint32_t width, uint32_t height, bool opaque, size_t& pitch)>;

// `stop`, when given, is looked at before each row.
PngOutcome DecodePng(std::span<const uint8_t> file, const PngRows& rows, const std::atomic<bool>* stop = nullptr);

}  // namespace platform::codecs
