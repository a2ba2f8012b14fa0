#include "game/progress/PlayerData.h"

namespace game {

void PlayerSaveData::SetData(const PlayerData& _Data) {
    PlayerName = _Data.PlayerName;
    PetName = _Data.PetName;
#define BUNNYTAP_COPY(name) name = _Data.name;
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
