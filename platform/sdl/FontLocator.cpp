#include "platform/sdl/FontLocator.h"

#include <fontconfig/fontconfig.h>

#include <memory>

namespace platform::sdl {

namespace {

struct PatternDeleter {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

const FcChar8* const kTraditionalChineseLang = reinterpret_cast<const FcChar8*>("zh-tw");

std::string StringOf(FcPattern* pattern, const char* object) {
    FcChar8* value = nullptr;
    if (FcPatternGetString(pattern, object, 0, &value) != FcResultMatch || !value) return {};
    return reinterpret_cast<const char*>(value);
}

bool HasFamily(FcPattern* pattern, std::string_view family) {
    FcChar8* value = nullptr;
    for (int i = 0; FcPatternGetString(pattern, FC_FAMILY, i, &value) == FcResultMatch; ++i)
        if (value && family == reinterpret_cast<const char*>(value)) return true;
    return false;
}

bool CoversTraditionalChinese(FcPattern* pattern) {
    FcLangSet* langs = nullptr;
    return FcPatternGetLangSet(pattern, FC_LANG, 0, &langs) == FcResultMatch &&
           FcLangSetHasLang(langs, kTraditionalChineseLang) == FcLangEqual;
}

// fontconfig always answers with its closest face; `accept` says whether that one will do.
template <class Accept>
std::optional<FontFace> BestMatch(FcConfig* config, Pattern query, Accept accept) {
    FcConfigSubstitute(config, query.get(), FcMatchPattern);
    FcDefaultSubstitute(query.get());
    FcResult result = FcResultNoMatch;
    Pattern match(FcFontMatch(config, query.get(), &result));
    if (!match || result != FcResultMatch || !accept(match.get())) return std::nullopt;
    FontFace face{StringOf(match.get(), FC_FILE), 0};
    int index = 0;
    if (FcPatternGetInteger(match.get(), FC_INDEX, 0, &index) == FcResultMatch) face.index = index;
    if (face.file.empty()) return std::nullopt;
    return face;
}

}  // namespace

std::optional<FontFace> FindTraditionalChineseFont(std::string& searched) {
    searched = std::string("fontconfig family \"") + kTraditionalChineseFamily + "\", then any face for language zh-tw";
    // A configuration of our own, released after the search, rather than fontconfig's global one.
    std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> owned(FcInitLoadConfigAndFonts(), FcConfigDestroy);
    if (!owned) {
        searched += " (fontconfig could not start)";
        return std::nullopt;
    }
    FcConfig* config = owned.get();
    Pattern byFamily(FcPatternCreate());
    FcPatternAddString(byFamily.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(kTraditionalChineseFamily));
    FcPatternAddInteger(byFamily.get(), FC_WEIGHT, FC_WEIGHT_REGULAR);
    if (auto face = BestMatch(config, std::move(byFamily), [](FcPattern* match) {
            return HasFamily(match, kTraditionalChineseFamily);
        }))
        return face;
    Pattern byLanguage(FcPatternCreate());
    FcLangSet* langs = FcLangSetCreate();
    FcLangSetAdd(langs, kTraditionalChineseLang);
    FcPatternAddLangSet(byLanguage.get(), FC_LANG, langs);
    FcLangSetDestroy(langs);
    return BestMatch(config, std::move(byLanguage), CoversTraditionalChinese);
}

}  // namespace platform::sdl
