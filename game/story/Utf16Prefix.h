// Typing UTF-8 text in UTF-16 units without ever showing half a character.
#pragma once

#include <string_view>
#include <vector>

namespace game {

// Entry k (k = 0 .. number of UTF-16 units) is the byte length of the whole characters within the
// first k units. A character beyond U+FFFF is two units and appears only with the second one.
std::vector<size_t> Utf16PrefixBytes(std::string_view utf8);

}  // namespace game
