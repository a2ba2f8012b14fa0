// Finding the face that draws the game's Traditional Chinese text: a file and, inside a font
// collection (.ttc), the index of the face.
#pragma once

#include <optional>
#include <string>

namespace platform::sdl {

struct FontFace {
    std::string file;
    long index = 0;
    friend bool operator==(const FontFace&, const FontFace&) = default;
};

inline constexpr const char* kTraditionalChineseFamily = "Noto Sans CJK TC";

// Asks fontconfig for the Traditional Chinese family, then for any face that covers Traditional
// Chinese. Nullopt when neither is installed; `searched` then says what was asked for.
std::optional<FontFace> FindTraditionalChineseFont(std::string& searched);

}  // namespace platform::sdl
