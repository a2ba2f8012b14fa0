// A sound file's length read from its first and last pages, as the desktop game reads each
// sound effect's when it loads the pack.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/codecs/OggVorbisLength.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace platform::codecs;
    const std::span file(data, size);
    platform::codecs::OggVorbisSeconds(file.first(std::min(size, kOggHeadBytes)), file.last(std::min(size, kOggTailBytes)));
    return 0;
}
