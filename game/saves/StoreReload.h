// After the store was replaced (an import), what lives for the whole run reads its stored values
// again, so the imported game holds at once: the mute switches, the interstitial count, the
// statistics and the choice to pause when away. Everything else is built anew with the title.
#pragma once

#include "engine/Runtime.h"

namespace game {

// Writes what the run-long objects hold but have not stored yet (before the store is kept).
void StoreRunLongState(engine::Runtime& runtime);
// Makes them read the store again.
void ReloadRunLongState(engine::Runtime& runtime);

}  // namespace game
