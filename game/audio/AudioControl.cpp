/*
 * Plays sound effects by clip name and keeps their mute state. Awake takes the output, then Start
 * loads the clip library and applies the stored state. Each play request searches the library by
 * name and sends the clip found to the output as a one-shot.
 */
#include "game/audio/AudioControl.h"

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/audio/AudioSource.h"
#include "game/LogItems.h"
#include "game/audio/MuteSwitch.h"

namespace game {

// The output is taken on wake, so a request made before the first frame still finds it.
void AudioControl::Awake() { Audio_Source = gameObject().GetComponent<engine::AudioSource>(); }

void AudioControl::Start() {
    Audio_Library = runtime().resources().LoadAllClips(kFolder);
    if (Audio_Library.empty())
        runtime().log().Error(std::string("\"") + kFolder + "\" holds no sound clips (missing or empty folder); sound effects stay silent");
    GetSEstuats();
}

void AudioControl::PlayAudio(const std::string& _str) { PlayAudio(_str, 1.0f); }

void AudioControl::PlayAudio(const std::string& _str, float _value) {
    auto clip = GetClip(_str);
    // An unknown name has been logged by GetClip by now, and the request ends without sound.
    if (clip && Audio_Source) Audio_Source->PlayOneShot(clip, _value);
}

void AudioControl::MuteSetting(bool _bool) { Status = ApplyMuteSwitch(Audio_Source, runtime().prefs(), kStatusKey, _bool); }

void AudioControl::GetSEstuats() {
    int value = runtime().prefs().GetInt(kStatusKey);
    Status = value;
    // The stored value is muted-style while MuteSetting takes audible, hence the comparison: 0
    // passes true, 1 passes false. Status then takes what the switch returns.
    MuteSetting(value == 0);
}

engine::AudioClipPtr AudioControl::GetClip(const std::string& _str) {
    engine::AudioClipPtr found;
    for (const auto& clip : Audio_Library)
        if (clip->name == _str) found = clip;
    if (!found) runtime().log().Error(log_items::kSoundNotFound, _str);
    return found;
}

}  // namespace game
