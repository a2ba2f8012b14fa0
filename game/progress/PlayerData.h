// The player record and the plain copy of it that is written to the store.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Json.h"

// The record's nine counters in the stored text's order (after the two names, "Level" first): the
// one list the record, its copy, the copying and the writer are made from.
#define BUNNYTAP_RECORD_COUNTERS(X) \
    X(Level) X(FirstStatus) X(Chapter) X(StoryIndex) X(XP) X(Item) X(IsAllEnd) X(IsRemoveAds) X(IsUnLockAuto)
#define BUNNYTAP_RECORD_COUNTER_NAME(name) , name
#define BUNNYTAP_RECORD_COUNTER_MEMBER(name) int32_t name = 0;

namespace game {

// The most characters a name may have: the naming screen's inputs stop there and every text
// showing a name leaves room for it.
inline constexpr int kNameCharacterLimit = 10;

// A name from the record as texts show it: its first kNameCharacterLimit characters, however
// long the stored text is.
std::string DisplayedName(const std::optional<std::string>& name);

// True when the name shows nothing: empty, or only spaces, ideographic spaces and zero-width
// marks.
bool IsBlankName(std::string_view name);

// The live record. An unset name is empty (null in the stored text).
struct PlayerData {
    std::optional<std::string> PlayerName;
    std::optional<std::string> PetName;
    BUNNYTAP_RECORD_COUNTERS(BUNNYTAP_RECORD_COUNTER_MEMBER)
};

// Absent members keep their defaults.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PlayerData, PlayerName,
                                                PetName BUNNYTAP_RECORD_COUNTERS(BUNNYTAP_RECORD_COUNTER_NAME))

// The copy handed to the writer: the names start as empty text rather than unset.
struct PlayerSaveData {
    std::optional<std::string> PlayerName = "";
    std::optional<std::string> PetName = "";
    BUNNYTAP_RECORD_COUNTERS(BUNNYTAP_RECORD_COUNTER_MEMBER)

    void SetData(const PlayerData& _data);
    // The exact stored text: the names, then the counters in the list's order; no whitespace.
    std::string ToJson() const;
};

}  // namespace game
