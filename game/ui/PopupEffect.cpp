#include "game/ui/PopupEffect.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "game/audio/AudioControl.h"

namespace game {

namespace {

constexpr float kOvershoot = 1.25f;
constexpr float kDamping = 1.65f;
constexpr float kSettleBand = 0.05f;

}  // namespace

void PopupEffect::Start() {
    SpeedValue = 0.8f;
    SetPopup();
}

void PopupEffect::SetPopup() {
    Restart();
    Audio_Control = runtime().FindObjectOfType<AudioControl>();
    if (Audio_Control) Audio_Control->PlayAudio(kSound, kSoundScale);
}

void PopupEffect::SetPopup(bool _bool) {
    (void)_bool;
    Restart();
}

void PopupEffect::Restart() {
    gameObject().SetActive(true);
    SetEnabled(true);
    SetScale(0);
    TempValue = 0;
    timer = 0;
    Speed = 0;
    targetValue = kOvershoot;
}

void PopupEffect::Update() {
    // Game time: the pop stands still while the game is paused (an ad over the screen), as the
    // growth of Speed would otherwise go on each frame with no time passing.
    if (runtime().IsPaused()) return;
    timer += runtime().time().deltaTime();
    Speed += timer * SpeedValue;
    SetScale(engine::Lerp(TempValue, targetValue, Speed));
    if (Speed < 1) return;
    Speed = 0;
    TempValue = targetValue;
    targetValue = (1 - targetValue) / kDamping + 1;
    if (std::abs(targetValue - 1) < kSettleBand) {
        SetScale(1);
        SetEnabled(false);
    }
}

void PopupEffect::SetScale(float scale) { transform().localScale = {scale, scale}; }

}  // namespace game
