#include "game/flow/FadeManager.h"

#include "engine/Runtime.h"
#include "engine/ui/Image.h"

namespace game {

void FadeManager::Start() {
    Timer = 0;
    IsFadeIn = true;
    if (Mask) Mask->color = engine::Color::Black();
}

void FadeManager::Update() {
    Timer += runtime().time().deltaTime() * Speed;
    ApplyMaskColor();
    if (Timer < 1) return;
    if (IsFadeIn) {
        if (Mask) Mask->gameObject().SetActive(false);
    } else {
        Event.Invoke();
    }
    SetEnabled(false);
}

void FadeManager::ApplyMaskColor() {
    if (!Mask) return;
    const engine::Color from = IsFadeIn ? engine::Color::Black() : engine::Color::Clear();
    const engine::Color to = IsFadeIn ? engine::Color::Clear() : engine::Color::Black();
    Mask->color = engine::Lerp(from, to, Timer);
}

void FadeManager::FadeOut() {
    if (Mask) {
        Mask->gameObject().SetActive(true);
        // Until the fade-in has ended the mask takes every press; while leaving it lets them
        // through, so a second press repeats its action.
        Mask->raycastTarget = false;
    }
    if (!SceneName.empty()) runtime().DecodeSceneAhead(SceneName);  // drawn when the fade ends
    Action = [this] { ChangerScene(); };
    Event.RemoveAllListeners();
    Event.AddListener(Action);
    Timer = 0;
    IsFadeIn = false;
    SetEnabled(true);
}

void FadeManager::FadeOut(const std::string& _sceneName) {
    SceneName = _sceneName;
    FadeOut();
}

void FadeManager::ChangerScene() { runtime().LoadScene(SceneName); }

}  // namespace game
