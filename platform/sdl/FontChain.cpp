/*
 * Splits a line into runs by face and hands out each face at the wanted size. For characters other
 * than format marks, Runs asks FaceFor, which tries the main face, then the remembered table, then
 * the finder; Open adds a newly found face to faces_. A run's face number indexes faces_, so it
 * holds only until the next successful SetMain, which empties that list. Until SetMain has
 * succeeded once, Runs returns nothing.
 */
#include "platform/sdl/FontChain.h"

#include <algorithm>

#include "engine/Utf8.h"
#include "platform/sdl/FontFile.h"

namespace platform::sdl {

namespace {

constexpr int kOpeningSize = 32;
constexpr size_t kMaxRememberedCharacters = 4096;  // the character-to-face table starts over past this

// Marks that draw nothing themselves (joiners, variation selectors, zero-width spaces, tags): they
// stay with the run before them, and are left out where its face has no glyph for them, so they
// never show as boxes.
bool IsFormatMark(char32_t c) {
    return (c >= 0x200B && c <= 0x200F) || (c >= 0x2060 && c <= 0x2064) || c == 0x20E3 || c == 0xFEFF ||
           (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xE0000 && c <= 0xE007F) || (c >= 0xE0100 && c <= 0xE01EF);
}

}  // namespace

FontChain::FontChain() = default;
FontChain::~FontChain() = default;

FontChain::FontPtr FontChain::OpenAt(const FontFace& face, int size, std::string& error) {
    SDL_RWops* file = OpenFontFile(face.file, error);
    if (!file) return nullptr;
    // The 1 hands the stream to SDL_ttf, which closes it with the font or when opening fails, so
    // it is not closed here.
    FontPtr font(TTF_OpenFontIndexRW(file, 1, size, face.index));
    if (!font) {
        error = TTF_GetError();
        return nullptr;
    }
    TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT);
    return font;
}

bool FontChain::SetMain(const FontFace& face, std::string& error) {
    FontPtr opened = OpenAt(face, kOpeningSize, error);
    if (!opened) {
        error = "cannot open font \"" + face.file + "\" face " + std::to_string(face.index) + ": " + error;
        return false;
    }
    // The new face is already open, so a failure above leaves the old chain intact. faceOf_ is
    // cleared too, because its values index the list being emptied.
    faces_.clear();
    faces_.push_back({face, std::move(opened), kOpeningSize});
    faceOf_.clear();
    main_ = face;
    return true;
}

size_t FontChain::Open(const FontFace& face) {
    auto same = std::find_if(faces_.begin(), faces_.end(), [&](const OpenFace& open) {
        return open.face.file == face.file && open.face.index == face.index;
    });
    if (same != faces_.end()) return static_cast<size_t>(same - faces_.begin());
    // A bitmap face takes the index of its size where an outline face takes a size.
    const int size = face.strikePixels > 0 ? 0 : kOpeningSize;
    std::string error;
    FontPtr opened = OpenAt(face, size, error);
    // Index 0 leaves the character to the main face; FaceFor remembers that answer, so the failed
    // open is not repeated for the character until the table is cleared.
    if (!opened) return 0;
    faces_.push_back({face, std::move(opened), size});
    return faces_.size() - 1;
}

size_t FontChain::FaceFor(char32_t character) {
    if (TTF_GlyphIsProvided32(faces_[0].font.get(), character)) return 0;
    if (auto known = faceOf_.find(character); known != faceOf_.end()) return known->second;
    if (!finder_) finder_ = std::make_unique<FallbackFontFinder>();
    const std::optional<FontFace> found = finder_->FaceFor(character);
    const size_t face = found ? Open(*found) : 0;
    // Clearing costs only new lookups: the faces stay open, and Open finds them again by file and
    // index.
    if (faceOf_.size() >= kMaxRememberedCharacters) faceOf_.clear();
    faceOf_.emplace(character, face);
    return face;
}

std::vector<FontChain::Run> FontChain::Runs(std::string_view utf8) {
    std::vector<Run> runs;
    if (faces_.empty()) return runs;
    for (char32_t c : engine::DecodeUtf8(utf8)) {
        if (IsFormatMark(c)) {
            const size_t face = runs.empty() ? 0 : runs.back().face;
            if (!TTF_GlyphIsProvided32(faces_[face].font.get(), c)) continue;
            if (runs.empty()) runs.push_back({{}, 0});
            engine::AppendUtf8(runs.back().text, c);
            continue;
        }
        const size_t face = FaceFor(c);
        // Characters whose faces are 0, 0, 1, 0 give three runs: order is kept, and only
        // neighbours with the same face join.
        if (runs.empty() || runs.back().face != face) runs.push_back({{}, face});
        engine::AppendUtf8(runs.back().text, c);
    }
    return runs;
}

TTF_Font* FontChain::FaceAt(size_t face, int pixelSize, float& scale) {
    scale = 1;
    if (face >= faces_.size()) return nullptr;
    OpenFace& open = faces_[face];
    if (open.face.strikePixels > 0) {
        // A strike of 128 pixels asked for at 32 gives scale 0.25; the font itself is left at its
        // one size.
        scale = static_cast<float>(pixelSize) / open.face.strikePixels;
        return open.font.get();
    }
    if (pixelSize != open.pixelSize) {
        if (TTF_SetFontSize(open.font.get(), pixelSize) != 0) return nullptr;
        open.pixelSize = pixelSize;
    }
    return open.font.get();
}

}  // namespace platform::sdl
