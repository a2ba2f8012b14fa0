#include "game/story/Utf16Prefix.h"

#include "engine/Utf8.h"

namespace game {

std::vector<size_t> Utf16PrefixBytes(std::string_view utf8) {
    std::vector<size_t> prefix{0};
    prefix.reserve(utf8.size() + 1);
    for (size_t i = 0; i < utf8.size();) {
        const size_t length = engine::Utf8SequenceLength(utf8, i);
        // Only a valid four-byte sequence lies beyond U+FFFF; its first unit shows nothing yet.
        if (length == 4) prefix.push_back(i);
        i += length;
        prefix.push_back(i);
    }
    return prefix;
}

}  // namespace game
