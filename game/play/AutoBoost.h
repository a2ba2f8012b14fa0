// Auto mode bought with a video lasts until the chapter it was bought in ends, through every
// episode of it and across restarts: the store keeps which chapter it was bought for.
#pragma once

#include "engine/Prefs.h"

namespace game::auto_boost {

bool BoughtFor(engine::IPrefs& prefs, int chapter);
void Buy(engine::IPrefs& prefs, int chapter);
// The chapter has ended: auto mode is over.
void End(engine::IPrefs& prefs);

}  // namespace game::auto_boost
