// The length of an Ogg Vorbis file from two small reads (its first and last page), without
// setting up a decoder; no answer for a file that cannot be told that way (see
// platform/codecs/OggVorbisLength.h): it is for a real decoder to judge.
#pragma once

#include <filesystem>
#include <optional>

namespace platform::sdl {

std::optional<float> ReadOggVorbisSeconds(const std::filesystem::path& file);

}  // namespace platform::sdl
