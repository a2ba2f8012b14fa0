// The text's face and the faces that draw what it lacks (emoji, other scripts). A line is cut into
// runs that one face draws each; the face for a character the text's face lacks is looked up once,
// and each face is opened once. A bitmap face (colour emoji) has one size: its drawings are scaled.
// Font files are read through a few blocks kept in memory (platform/sdl/FontFile.h).
#pragma once

#include <SDL_ttf.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/sdl/FontLocator.h"

namespace platform::sdl {

class FontChain {
public:
    struct Run {
        std::string text;
        size_t face = 0;  // 0 is the text's face
    };

    FontChain();
    ~FontChain();
    FontChain(const FontChain&) = delete;
    FontChain& operator=(const FontChain&) = delete;

    // Uses the face from now on; false, keeping the previous one, when it cannot be opened.
    bool SetMain(const FontFace& face, std::string& error);
    const std::optional<FontFace>& main() const { return main_; }

    // The line cut into runs; a line that the text's face draws whole is one run of face 0.
    std::vector<Run> Runs(std::string_view utf8);
    // The face set to a pixel size; `scale` takes what it draws to that size. Null without a face.
    TTF_Font* FaceAt(size_t face, int pixelSize, float& scale);

private:
    struct FontCloser {
        void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
    };
    using FontPtr = std::unique_ptr<TTF_Font, FontCloser>;
    struct OpenFace {
        FontFace face;
        FontPtr font;
        int pixelSize = 0;  // the size it is set to (switching sizes empties SDL_ttf's glyph cache)
    };

    size_t FaceFor(char32_t character);
    size_t Open(const FontFace& face);
    // The face at a size (a bitmap face: the index of its size); nullptr, with `error` set, when
    // it cannot be opened.
    static FontPtr OpenAt(const FontFace& face, int size, std::string& error);

    std::optional<FontFace> main_;
    std::vector<OpenFace> faces_;  // [0] is the text's face
    std::unordered_map<char32_t, size_t> faceOf_;  // characters the text's face lacks
    std::unique_ptr<FallbackFontFinder> finder_;  // started at the first such character
};

}  // namespace platform::sdl
