/*
 * Plays the splash as two passes over the same code, a fade-in and a fade-out, told apart by
 * IsFadeOut. MaskTimer drives the blend in each pass, and Timer counts the hold between them.
 */
#include "game/flow/LogoControl.h"

#include "engine/Runtime.h"
#include "engine/ui/Image.h"
#include "game/SceneNames.h"

namespace game {

void LogoControl::Start() {
    IsFadeOut = false;
    runtime().DecodeSceneAhead(kTitleScene);  // while the splash plays
}

void LogoControl::Update() {
    const float delta = runtime().time().deltaTime();
    MaskTimer += delta;
    if (MaskImage) {
        const engine::Color from = IsFadeOut ? engine::Color::Clear() : engine::Color::Black();
        const engine::Color to = IsFadeOut ? engine::Color::Black() : engine::Color::Clear();
        MaskImage->color = engine::Lerp(from, to, MaskTimer);
    }
    if (MaskTimer < 1) return;
    // Timer is not reset for the second pass, so it is already past IdleTime and the title loads
    // as soon as the mask is black again.
    Timer += delta;
    if (Timer < IdleTime) return;
    if (IsFadeOut) {
        ChangeToMain();
        SetEnabled(false);
    } else {
        IsFadeOut = true;
        MaskTimer = 0;
    }
}

void LogoControl::ChangeToMain() { runtime().LoadScene(kTitleScene); }

}  // namespace game
