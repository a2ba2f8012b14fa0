// Finding the face that draws the game's Traditional Chinese text, and the faces that draw what it
// lacks (emoji, other scripts): a file and, inside a font collection (.ttc), the index of the face.
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace platform::sdl {

struct FontFace {
    std::string file;
    long index = 0;
    float strikePixels = 0;  // a bitmap face's one size in pixels per em; 0 for a face of outlines
    friend bool operator==(const FontFace&, const FontFace&) = default;
};

inline constexpr const char* kTraditionalChineseFamily = "Noto Sans CJK TC";

// Asks fontconfig for the Traditional Chinese family, then for any face that covers Traditional
// Chinese. Nullopt when neither is installed; `searched` then says what was asked for.
std::optional<FontFace> FindTraditionalChineseFont(std::string& searched);

// Faces for characters the text's face lacks: the colour emoji face, then Noto Sans, then whichever
// installed face fontconfig finds for the character. Keeps fontconfig's font list while it lives.
class FallbackFontFinder {
public:
    FallbackFontFinder();
    ~FallbackFontFinder();
    FallbackFontFinder(const FallbackFontFinder&) = delete;
    FallbackFontFinder& operator=(const FallbackFontFinder&) = delete;

    // Nullopt when no installed face has the character.
    std::optional<FontFace> FaceFor(char32_t character);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace platform::sdl
