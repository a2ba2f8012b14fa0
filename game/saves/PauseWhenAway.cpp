/*
 * Reads and writes the pause-when-away choice, keeping the stored value and the runtime's setting
 * in step.
 */
#include "game/saves/PauseWhenAway.h"

#include "game/progress/StoreKeys.h"

namespace game {

bool StoredPauseWhenAway(engine::IPrefs& prefs) {
    // A missing key or one holding text is not an Integer and counts as on; only a stored 0 gives
    // off.
    return prefs.KindOf(store_keys::kPauseWhenAway) != engine::PrefsKind::Integer ||
           prefs.GetInt(store_keys::kPauseWhenAway) != 0;
}

void ApplyPauseWhenAway(engine::Runtime& runtime) { runtime.SetPauseWhenAway(StoredPauseWhenAway(runtime.prefs())); }

void SetPauseWhenAway(engine::Runtime& runtime, bool pause) {
    runtime.prefs().SetInt(store_keys::kPauseWhenAway, pause ? 1 : 0);
    runtime.SetPauseWhenAway(pause);
}

}  // namespace game
