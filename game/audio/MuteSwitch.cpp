/*
 * Sets the output's mute flag when there is an output, and stores the state either way.
 */
#include "game/audio/MuteSwitch.h"

#include "engine/audio/AudioSource.h"

namespace game {

int ApplyMuteSwitch(engine::AudioSource* output, engine::IPrefs& prefs, const char* key, bool audible) {
    if (output) output->SetMute(!audible);
    int status = audible ? 0 : 1;
    prefs.SetInt(key, status);
    return status;
}

}  // namespace game
