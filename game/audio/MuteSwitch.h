// The mute switch shared by the effect player and the music channels: the output's mute flag and
// its stored value (0 = audible, 1 = muted) under one key.
#pragma once

#include "engine/Prefs.h"

namespace engine {
class AudioSource;
}

namespace game {

// Mutes or unmutes the output, stores the state under the key and returns it.
int ApplyMuteSwitch(engine::AudioSource* output, engine::IPrefs& prefs, const char* key, bool audible);

}  // namespace game
