#include "game/audio/BGMControl.h"

#include "engine/Runtime.h"
#include "engine/audio/AudioSource.h"
#include "game/LogItems.h"
#include "game/SceneNames.h"
#include "game/audio/BGMControl_Child.h"
#include "game/audio/SoundNames.h"

namespace game {

void BGMControl::SetBGM(const std::string& _str) {
    if (_str.empty()) {
        if (Audio_Source) {
            Audio_Source->Stop();
            Audio_Source->clip = nullptr;
        }
        return;
    }
    if (!IsCurrent(_str)) {
        FadeStatus = kSwitching;
        TempClip = GetClip(_str);
    } else if (FadeStatus == kSwitching) {
        // A switch away from the requested track is called off.
        FadeBackIn();
    }
    if (_child) _child->FadeOut();
    SetEnabled(true);
}

void BGMControl::SetBGM(const std::string& _str, const std::string& _strB) {
    runtime().log().Debug(log_items::kMusicPlaying, _str, _strB);
    TempClip = IsCurrent(_str) ? Audio_Source->clip : GetClip(_str);
    if (_child) _child->SetBGM(_strB);
    FadeStatus = kSwitching;
    SetEnabled(true);
}

void BGMControl::FadeOut() {
    SetEnabled(true);
    FadeStatus = kFadingOut;
}

void BGMControl::MuteSetting(bool _bool) {
    MusicChannel::MuteSetting(_bool);
    if (_child) _child->MuteSetting(_bool);
}

void BGMControl::ResetBGM() {
    const auto& scene = runtime().activeSceneName();
    // "Work" names no scene of this game: the data model checks it, and so does this, on purpose.
    if (scene == "Work" || scene == kMainScene) SetBGM(sounds::kResetTrack);
}

}  // namespace game
