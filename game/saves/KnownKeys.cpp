/*
 * Tells which kind of value belongs under a stored key, working from the text of the key alone and
 * never opening the store. A key is first compared with the fixed names, then with the animation
 * names; one that matches neither is searched for a number, and the numbered keys are rebuilt from
 * that number and compared whole. A key that matches nothing gives an empty result, which callers
 * must keep apart from PrefsKind::Other.
 */
#include "game/saves/KnownKeys.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "game/pet/AnimationNames.h"
#include "game/progress/StoreKeys.h"

namespace game {

namespace {

using engine::PrefsKind;
namespace keys = store_keys;

// The first run of digits in the key, as a number; the key builders write numbers that way.
std::optional<int> NumberIn(std::string_view key) {
    const auto digit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    const auto first = std::find_if(key.begin(), key.end(), digit);
    const auto last = std::find_if_not(first, key.end(), digit);
    // The limit of nine digits keeps std::stoi from throwing: 999999999 fits an int, while ten
    // digits such as 9999999999 would not. A longer run counts as no number.
    if (first == key.end() || last - first > 9) return std::nullopt;
    return std::stoi(std::string(first, last));
}

}  // namespace

std::optional<PrefsKind> KnownKeyKind(const std::string& key) {
    struct Fixed {
        const char* key;
        PrefsKind kind;
    };
    static constexpr Fixed kFixed[] = {
        {keys::kPlayerData, PrefsKind::String},       {keys::kAllEnd, PrefsKind::Integer},
        {keys::kCurrentDay, PrefsKind::String},       {keys::kSoundMuted, PrefsKind::Integer},
        {keys::kMusicMuted, PrefsKind::Integer},      {keys::kCurrentStory, PrefsKind::Integer},
        {keys::kInterstitialCount, PrefsKind::Integer}, {keys::kPauseWhenAway, PrefsKind::Integer},
        {keys::kTapHintShown, PrefsKind::Integer},    {keys::kPhotoHintShown, PrefsKind::Integer},
        {keys::kHoldToTap, PrefsKind::Integer},       {keys::kTapSound, PrefsKind::Integer},
        {keys::kTapPop, PrefsKind::Integer},          {keys::kHaptics, PrefsKind::Integer},
        {keys::kAutoChapter, PrefsKind::Integer},     {keys::kStats, PrefsKind::String},
        {keys::kTextSpeed, PrefsKind::Integer},       {keys::kAutoSpeed, PrefsKind::Integer},
        {keys::kTextSize, PrefsKind::Integer},
    };
    for (const Fixed& fixed : kFixed)
        if (key == fixed.key) return fixed.kind;
    // Each animation name is itself a key, with an integer under it.
    if (std::find(kAnimationNames.begin(), kAnimationNames.end(), key) != kAnimationNames.end()) return PrefsKind::Integer;
    const std::optional<int> n = NumberIn(key);
    if (!n) return std::nullopt;
    // The whole key must equal the rebuilt one, so extra text around a right-looking number does
    // not match. The same holds for the prefixes below: an ending of 007 is read as 7, rebuilt as
    // 7, and stays unknown.
    if (key == keys::DiaryStatusKey(*n) || key == keys::PictureStatusKey(*n) || key == keys::ChapterStoryStatusKey(*n) ||
        key == keys::StoryReadLinesKey(*n))
        return PrefsKind::Integer;
    // What could not be read, kept aside as it was.
    if (key == keys::kPlayerDataUnreadablePrefix + std::to_string(*n) || key == keys::kStatsUnreadablePrefix + std::to_string(*n))
        return PrefsKind::Other;
    return std::nullopt;
}

}  // namespace game
