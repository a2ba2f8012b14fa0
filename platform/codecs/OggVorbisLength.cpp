#include "platform/codecs/OggVorbisLength.h"

#include <algorithm>
#include <cstring>

namespace platform::codecs {

namespace {

constexpr size_t kPageHeader = 27;  // up to the segment table
constexpr uint8_t kIdentification[] = {1, 'v', 'o', 'r', 'b', 'i', 's'};

uint64_t LittleEndian(const uint8_t* bytes, int count) {
    uint64_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = value << 8 | bytes[i];
    return value;
}

bool IsPageAt(std::span<const uint8_t> bytes, size_t at) {
    return at + kPageHeader <= bytes.size() && std::memcmp(&bytes[at], "OggS", 4) == 0 && bytes[at + 4] == 0;
}

}  // namespace

std::optional<float> OggVorbisSeconds(std::span<const uint8_t> head, std::span<const uint8_t> tail) {
    // The first page holds only the identification header (30 bytes), after its segment table.
    if (!IsPageAt(head, 0)) return std::nullopt;
    const size_t packet = kPageHeader + head[26];
    if (packet + 16 > head.size() || std::memcmp(&head[packet], kIdentification, sizeof kIdentification) != 0)
        return std::nullopt;
    const uint64_t serial = LittleEndian(&head[14], 4);
    const uint64_t rate = LittleEndian(&head[packet + 12], 4);
    if (rate == 0) return std::nullopt;
    // The last page of the stream: the last capture pattern within one page of the end.
    for (size_t at = tail.size() - std::min(tail.size(), kPageHeader) + 1; at-- > 0;) {
        if (!IsPageAt(tail, at) || at + kPageHeader + tail[at + 26] > tail.size()) continue;
        size_t end = at + kPageHeader + tail[at + 26];
        for (size_t segment = 0; segment < tail[at + 26]; ++segment) end += tail[at + kPageHeader + segment];
        if (end != tail.size()) return std::nullopt;  // a file cut short or with something after its last page
        const auto granule = static_cast<int64_t>(LittleEndian(&tail[at + 6], 8));
        const bool lastOfStream = (tail[at + 5] & 4) != 0;
        if (LittleEndian(&tail[at + 14], 4) != serial || !lastOfStream || granule < 0) return std::nullopt;
        return static_cast<float>(static_cast<double>(granule) / static_cast<double>(rate));
    }
    return std::nullopt;
}

}  // namespace platform::codecs
