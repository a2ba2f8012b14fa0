// The length of an Ogg Vorbis file from two small reads, without setting up a decoder: the
// sample rate from its identification header and the sample count from its last page. Files
// this cannot tell (chained streams, a damaged first or last page) get no answer; they are for
// a real decoder to judge.
#pragma once

#include <filesystem>
#include <optional>

namespace platform::sdl {

std::optional<float> ReadOggVorbisSeconds(const std::filesystem::path& file);

}  // namespace platform::sdl
