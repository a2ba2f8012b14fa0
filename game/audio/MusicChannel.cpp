/*
 * Changes tracks by stepping one output's volume through the fade states. A request only records
 * the wanted clip and state and enables the component; Update then does the audible work frame by
 * frame, and turns itself off when a fade-in ends. Loaded clips stay in BGM_Library, so a repeated
 * request needs no second load.
 */
#include "game/audio/MusicChannel.h"

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/audio/AudioSource.h"
#include "game/LogItems.h"
#include "game/audio/MuteSwitch.h"

namespace game {

// The output is taken on wake, so a request made before the first frame still finds it.
void MusicChannel::Awake() { Audio_Source = gameObject().GetComponent<engine::AudioSource>(); }

void MusicChannel::Start() { GetBGMstuats(); }

void MusicChannel::MuteSetting(bool _bool) { Status = ApplyMuteSwitch(Audio_Source, runtime().prefs(), kStatusKey, _bool); }

void MusicChannel::GetBGMstuats() {
    int value = runtime().prefs().GetInt(kStatusKey);
    Status = value;
    // MuteSetting writes the state back as 0 or 1, so a stored 5 becomes 1. The call is virtual,
    // so an override runs here too.
    MuteSetting(value == 0);
}

void MusicChannel::Update() {
    if (!Audio_Source) return;
    // At 1.75 per second a full fade takes about 0.57 s, at 1.15 about 0.87 s.
    float step = runtime().time().deltaTime() * rate_;
    auto& output = *Audio_Source;
    switch (FadeStatus) {
    case kSwitching:
        output.SetVolume(output.volume() - step);
        if (output.volume() < 0.01f) {
            output.Stop();
            // TempClip is null after a failed lookup, and that null replaces the old clip.
            output.clip = TempClip;
            output.Play();
            FadeStatus = kFadingIn;
        }
        break;
    case kFadingIn:
        output.SetVolume(output.volume() + step);
        if (output.volume() > 0.99f) {
            FadeStatus = kIdle;
            SetEnabled(false);
        }
        break;
    case kFadingOut:
        output.SetVolume(output.volume() - step);
        // FadeStatus stays kFadingOut, so this branch repeats each frame until another request
        // comes or OnFadedOut disables the component.
        if (output.volume() < 0.01f) {
            output.Stop();
            OnFadedOut();
        }
        break;
    default:
        break;
    }
}

engine::AudioClipPtr MusicChannel::GetClip(const std::string& _str) {
    for (const auto& clip : BGM_Library)
        if (clip->name == _str) return clip;
    auto clip = runtime().resources().LoadClip(kFolder + _str);
    // Failures are not cached: asking again for a missing track tries the load and logs the error
    // again.
    if (clip)
        BGM_Library.push_back(clip);
    else
        runtime().log().Error(log_items::kMusicNotFound, _str);
    return clip;
}

bool MusicChannel::IsCurrent(const std::string& _str) const {
    return Audio_Source && Audio_Source->clip && Audio_Source->clip->name == _str;
}

// Needs a non-null Audio_Source; callers get here only after IsCurrent has returned true, which
// ensures it.
void MusicChannel::FadeBackIn() {
    if (!Audio_Source->isPlaying()) Audio_Source->Play();
    FadeStatus = kFadingIn;
}

}  // namespace game
