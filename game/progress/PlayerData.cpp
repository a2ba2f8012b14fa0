/*
 * Prepares the player record for display and for the store. Names are handled as decoded
 * characters, while SetData and ToJson run through the shared counter list, so a counter added
 * there is both copied and written.
 */
#include "game/progress/PlayerData.h"

#include <algorithm>

#include "engine/Utf8.h"

namespace game {

std::string DisplayedName(const std::optional<std::string>& name) {
    if (!name) return {};
    std::vector<char32_t> characters = engine::DecodeUtf8(*name);
    // Cutting decoded characters instead of bytes cannot split a multi-byte one.
    if (characters.size() > static_cast<size_t>(kNameCharacterLimit)) characters.resize(kNameCharacterLimit);
    return engine::EncodeUtf8(characters);
}

bool IsBlankName(std::string_view name) {
    const auto invisible = [](char32_t c) {
        return c == U' ' || c == U'\u00A0' || c == U'\u3000' || c == U'\uFEFF' || c == U'\u2060' ||
               (c >= U'\u2000' && c <= U'\u200F') || c == U'\u2028' || c == U'\u2029' || c == U'\u202F' ||
               c == U'\u205F' || c < U' ';
    };
    const std::vector<char32_t> characters = engine::DecodeUtf8(name);
    // Also true for an empty name, as there is no character to fail the test.
    return std::all_of(characters.begin(), characters.end(), invisible);
}

void PlayerSaveData::SetData(const PlayerData& _data) {
    // An unset name replaces the empty default here and stays unset in the copy.
    PlayerName = _data.PlayerName;
    PetName = _data.PetName;
#define BUNNYTAP_COPY(name) name = _data.name;
    BUNNYTAP_RECORD_COUNTERS(BUNNYTAP_COPY)
#undef BUNNYTAP_COPY
}

std::string PlayerSaveData::ToJson() const {
    engine::JsonObjectWriter writer;
    writer.Add("PlayerName", PlayerName).Add("PetName", PetName);
#define BUNNYTAP_WRITE(name) writer.Add(#name, name);
    BUNNYTAP_RECORD_COUNTERS(BUNNYTAP_WRITE)
#undef BUNNYTAP_WRITE
    return writer.Text();
}

}  // namespace game
