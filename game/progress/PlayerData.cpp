#include "game/progress/PlayerData.h"

namespace game {

void PlayerSaveData::SetData(const PlayerData& _Data) {
    PlayerName = _Data.PlayerName;
    PetName = _Data.PetName;
    Level = _Data.Level;
    FirstStatus = _Data.FirstStatus;
    Chapter = _Data.Chapter;
    StoryIndex = _Data.StoryIndex;
    XP = _Data.XP;
    Item = _Data.Item;
    IsAllEnd = _Data.IsAllEnd;
    IsRemoveAds = _Data.IsRemoveAds;
    IsUnLockAuto = _Data.IsUnLockAuto;
}

std::string PlayerSaveData::ToJson() const {
    engine::JsonObjectWriter writer;
    writer.Add("PlayerName", PlayerName)
        .Add("PetName", PetName)
        .Add("Level", Level)
        .Add("FirstStatus", FirstStatus)
        .Add("Chapter", Chapter)
        .Add("StoryIndex", StoryIndex)
        .Add("XP", XP)
        .Add("Item", Item)
        .Add("IsAllEnd", IsAllEnd)
        .Add("IsRemoveAds", IsRemoveAds)
        .Add("IsUnLockAuto", IsUnLockAuto);
    return writer.Text();
}

}  // namespace game
