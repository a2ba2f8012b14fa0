// The length of an Ogg Vorbis file from its first and last bytes, without setting up a decoder:
// the sample rate from its identification header and the sample count from its last page. Files
// this cannot tell (chained streams, a damaged first or last page) get no answer; they are for a
// real decoder to judge.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace platform::codecs {

// How much of the file's start holds the first page, and of its end the last page.
constexpr size_t kOggHeadBytes = 27 + 255 + 30;
constexpr size_t kOggTailBytes = 65307;

// `head`: the file's first min(size, kOggHeadBytes) bytes; `tail`: its last min(size, kOggTailBytes).
std::optional<float> OggVorbisSeconds(std::span<const uint8_t> head, std::span<const uint8_t> tail);

}  // namespace platform::codecs
