// The player's choice whether the game pauses when its window or tab is not in front (離開時暫停),
// stored under PauseWhenAway; on unless the player turned it off.
#pragma once

#include "engine/Runtime.h"

namespace game {

bool StoredPauseWhenAway(engine::IPrefs& prefs);
// Applies the stored choice to the runtime (at start, and after the store was replaced).
void ApplyPauseWhenAway(engine::Runtime& runtime);
// Stores the choice and applies it at once, also while away.
void SetPauseWhenAway(engine::Runtime& runtime, bool pause);

}  // namespace game
