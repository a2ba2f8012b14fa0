// The player record and the plain copy of it that is written to the store.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/Json.h"

namespace game {

// The live record. An unset name is empty (null in the stored text).
struct PlayerData {
    std::optional<std::string> PlayerName;
    std::optional<std::string> PetName;
    int32_t FirstStatus = 0;
    int32_t Chapter = 0;
    int32_t StoryIndex = 0;
    int32_t Level = 0;
    int32_t XP = 0;
    int32_t Item = 0;
    int32_t IsAllEnd = 0;
    int32_t IsRemoveAds = 0;
    int32_t IsUnLockAuto = 0;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PlayerData, PlayerName, PetName, FirstStatus, Chapter, StoryIndex,
                                                Level, XP, Item, IsAllEnd, IsRemoveAds, IsUnLockAuto)

// The copy handed to the writer; its member order (Level third) is the stored text's order.
struct PlayerSaveData {
    std::optional<std::string> PlayerName = "";
    std::optional<std::string> PetName = "";
    int32_t Level = 0;
    int32_t FirstStatus = 0;
    int32_t Chapter = 0;
    int32_t StoryIndex = 0;
    int32_t XP = 0;
    int32_t Item = 0;
    int32_t IsAllEnd = 0;
    int32_t IsRemoveAds = 0;
    int32_t IsUnLockAuto = 0;

    void SetData(const PlayerData& _Data);
    // The exact stored text: members in the order above, no whitespace.
    std::string ToJson() const;
};

}  // namespace game
