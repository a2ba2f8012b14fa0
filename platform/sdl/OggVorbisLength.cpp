/*
 * Reads up to a fixed number of bytes from each end of the file and leaves working out the length
 * to the shared codec code.
 */
#include "platform/sdl/OggVorbisLength.h"

#include <algorithm>
#include <fstream>
#include <vector>

#include "platform/codecs/OggVorbisLength.h"

namespace platform::sdl {

std::optional<float> ReadOggVorbisSeconds(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    const auto size = static_cast<size_t>(in.tellg());
    // A file shorter than a limit is read whole, so head and tail may overlap and the seek to the
    // tail cannot go below 0.
    std::vector<uint8_t> head(std::min(size, codecs::kOggHeadBytes));
    std::vector<uint8_t> tail(std::min(size, codecs::kOggTailBytes));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size()))) return std::nullopt;
    in.seekg(static_cast<std::streamoff>(size - tail.size()));
    if (!in.read(reinterpret_cast<char*>(tail.data()), static_cast<std::streamsize>(tail.size()))) return std::nullopt;
    return codecs::OggVorbisSeconds(head, tail);
}

}  // namespace platform::sdl
