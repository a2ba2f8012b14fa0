/*
 * Builds fontconfig queries and accepts an answer only when the matched face really has what was
 * asked for, since fontconfig otherwise substitutes its nearest face. The text search makes two
 * attempts, by family and then by language, with a configuration it releases at the end. The
 * fallback finder loads its own configuration once, matches the preferred families up front and
 * consults them before querying for the character itself. Both turn the accepted pattern into a
 * file, a face index and, for a bitmap face, its size.
 */
#include "platform/sdl/FontLocator.h"

#include <fontconfig/fontconfig.h>

#include <memory>
#include <vector>

namespace platform::sdl {

namespace {

struct PatternDeleter {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

const FcChar8* const kTraditionalChineseLang = reinterpret_cast<const FcChar8*>("zh-tw");

// The result is a copy, because fontconfig's value belongs to the pattern and goes with it. Empty
// when the pattern lacks the property.
std::string StringOf(FcPattern* pattern, const char* object) {
    FcChar8* value = nullptr;
    if (FcPatternGetString(pattern, object, 0, &value) != FcResultMatch || !value) return {};
    return reinterpret_cast<const char*>(value);
}

// A face can list several family names, such as localized ones, so they are compared in turn,
// exactly and with case; the loop ends at the first index that has no value.
bool HasFamily(FcPattern* pattern, std::string_view family) {
    FcChar8* value = nullptr;
    for (int i = 0; FcPatternGetString(pattern, FC_FAMILY, i, &value) == FcResultMatch; ++i)
        if (value && family == reinterpret_cast<const char*>(value)) return true;
    return false;
}

bool CoversTraditionalChinese(FcPattern* pattern) {
    FcLangSet* langs = nullptr;
    // FcLangEqual refuses a face that has Chinese for another territory only, such as zh-cn, which
    // fontconfig reports as FcLangDifferentTerritory.
    return FcPatternGetLangSet(pattern, FC_LANG, 0, &langs) == FcResultMatch &&
           FcLangSetHasLang(langs, kTraditionalChineseLang) == FcLangEqual;
}

std::optional<FontFace> FaceOf(FcPattern* match) {
    FontFace face{StringOf(match, FC_FILE), 0};
    if (face.file.empty()) return std::nullopt;
    int index = 0;
    if (FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch) face.index = index;
    FcBool outline = FcTrue;
    double pixels = 0;
    // The size counts only for a face that says it has no outlines; one without that property is
    // taken to have them and keeps strikePixels at 0.
    if (FcPatternGetBool(match, FC_OUTLINE, 0, &outline) == FcResultMatch && !outline &&
        FcPatternGetDouble(match, FC_PIXEL_SIZE, 0, &pixels) == FcResultMatch && pixels > 0)
        face.strikePixels = static_cast<float>(pixels);
    return face;
}

// fontconfig always answers with its closest face; `accept` says whether that one will do.
template <class Accept>
Pattern BestMatch(FcConfig* config, Pattern query, Accept accept) {
    // Both substitutions must come before FcFontMatch: they apply the configuration's rules and
    // fill in the defaults the match relies on.
    FcConfigSubstitute(config, query.get(), FcMatchPattern);
    FcDefaultSubstitute(query.get());
    FcResult result = FcResultNoMatch;
    Pattern match(FcFontMatch(config, query.get(), &result));
    if (!match || result != FcResultMatch || !accept(match.get())) return nullptr;
    return match;
}

bool HasCharacter(FcPattern* pattern, char32_t character) {
    FcCharSet* characters = nullptr;
    return FcPatternGetCharSet(pattern, FC_CHARSET, 0, &characters) == FcResultMatch &&
           FcCharSetHasChar(characters, character);
}

using Config = std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)>;

// In this order, before fontconfig is asked for any face with the character.
constexpr const char* kFallbackFamilies[] = {"Noto Color Emoji", "Noto Sans"};

}  // namespace

std::optional<FontFace> FindTraditionalChineseFont(std::string& searched) {
    searched = std::string("fontconfig family \"") + kTraditionalChineseFamily + "\", then any face for language zh-tw";
    // A configuration of our own, released after the search, rather than fontconfig's global one.
    Config owned(FcInitLoadConfigAndFonts(), FcConfigDestroy);
    if (!owned) {
        searched += " (fontconfig could not start)";
        return std::nullopt;
    }
    FcConfig* config = owned.get();
    Pattern byFamily(FcPatternCreate());
    FcPatternAddString(byFamily.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(kTraditionalChineseFamily));
    FcPatternAddInteger(byFamily.get(), FC_WEIGHT, FC_WEIGHT_REGULAR);
    if (Pattern match = BestMatch(config, std::move(byFamily), [](FcPattern* candidate) {
            return HasFamily(candidate, kTraditionalChineseFamily);
        }))
        return FaceOf(match.get());
    Pattern byLanguage(FcPatternCreate());
    FcLangSet* langs = FcLangSetCreate();
    FcLangSetAdd(langs, kTraditionalChineseLang);
    FcPatternAddLangSet(byLanguage.get(), FC_LANG, langs);
    FcLangSetDestroy(langs);
    if (Pattern match = BestMatch(config, std::move(byLanguage), CoversTraditionalChinese)) return FaceOf(match.get());
    return std::nullopt;
}

// Members are destroyed in reverse order, so the matched patterns go before the configuration they
// came from.
struct FallbackFontFinder::State {
    Config config{FcInitLoadConfigAndFonts(), FcConfigDestroy};
    std::vector<Pattern> preferred;  // matched faces of kFallbackFamilies that are installed
};

FallbackFontFinder::FallbackFontFinder() : state_(std::make_unique<State>()) {
    // Without a configuration the finder is still constructed, and FaceFor then answers nullopt
    // for each character.
    if (!state_->config) return;
    for (const char* family : kFallbackFamilies) {
        Pattern byFamily(FcPatternCreate());
        FcPatternAddString(byFamily.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
        if (Pattern match = BestMatch(state_->config.get(), std::move(byFamily),
                                      [family](FcPattern* candidate) { return HasFamily(candidate, family); }))
            state_->preferred.push_back(std::move(match));
    }
}

// Defined here, where State is complete, as unique_ptr needs in order to destroy it.
FallbackFontFinder::~FallbackFontFinder() = default;

std::optional<FontFace> FallbackFontFinder::FaceFor(char32_t character) {
    if (!state_->config) return std::nullopt;
    // The order of kFallbackFamilies decides: a character that both preferred faces have comes
    // from the emoji face.
    for (const Pattern& face : state_->preferred)
        if (HasCharacter(face.get(), character)) return FaceOf(face.get());
    Pattern byCharacter(FcPatternCreate());
    FcCharSet* characters = FcCharSetCreate();
    FcCharSetAddChar(characters, character);
    FcPatternAddCharSet(byCharacter.get(), FC_CHARSET, characters);
    FcCharSetDestroy(characters);
    if (Pattern match = BestMatch(state_->config.get(), std::move(byCharacter),
                                  [character](FcPattern* candidate) { return HasCharacter(candidate, character); }))
        return FaceOf(match.get());
    return std::nullopt;
}

}  // namespace platform::sdl
