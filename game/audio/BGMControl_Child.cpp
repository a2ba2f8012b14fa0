#include "game/audio/BGMControl_Child.h"

namespace game {

void BGMControl_Child::SetBGM(const std::string& _str) {
    if (!IsCurrent(_str)) {
        FadeStatus = kSwitching;
        TempClip = GetClip(_str);
    } else if (FadeStatus == kSwitching || FadeStatus == kFadingOut) {
        // The layer asked for again while on its way out stays.
        FadeBackIn();
    }
    SetEnabled(true);
}

void BGMControl_Child::FadeOut() {
    SetEnabled(true);
    FadeStatus = kFadingOut;
}

}  // namespace game
