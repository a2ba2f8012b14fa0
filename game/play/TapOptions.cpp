/*
 * Loads the tapping options into an array indexed by the enum, which Get then reads without
 * touching the store. Set updates that array and the stored value together.
 */
#include "game/play/TapOptions.h"

#include "engine/Runtime.h"
#include "game/progress/StoreKeys.h"

namespace game {

const char* TapOptions::Key(TapOption option) {
    switch (option) {
        case TapOption::HoldToTap: return store_keys::kHoldToTap;
        case TapOption::TapSound: return store_keys::kTapSound;
        case TapOption::TapPop: return store_keys::kTapPop;
        case TapOption::Haptics: return store_keys::kHaptics;
    }
    return "";
}

void TapOptions::Awake() {
    engine::IPrefs& prefs = runtime().prefs();
    for (TapOption option : {TapOption::HoldToTap, TapOption::TapSound, TapOption::TapPop, TapOption::Haptics}) {
        const char* key = Key(option);
        // Only a stored integer counts, and nonzero means on; an absent key or another kind gives
        // the default.
        values_[static_cast<int>(option)] =
            prefs.KindOf(key) == engine::PrefsKind::Integer ? prefs.GetInt(key) != 0 : Default(option);
    }
}

void TapOptions::Set(TapOption option, bool on) {
    values_[static_cast<int>(option)] = on;
    runtime().prefs().SetInt(Key(option), on ? 1 : 0);
}

}  // namespace game
