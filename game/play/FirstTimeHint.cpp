#include "game/play/FirstTimeHint.h"

#include "engine/Runtime.h"

namespace game {

bool FirstTimeHint::IsDone() const { return Key && runtime().prefs().GetInt(Key) == 1; }

void FirstTimeHint::Start() {
    if (IsDone()) Finish(false);
}

void FirstTimeHint::Update() {
    if (DoneWhen && DoneWhen()) return Finish(true);
    if (Bubble) Bubble->SetActive(!ShowWhen || ShowWhen());
}

void FirstTimeHint::Finish(bool store) {
    if (store && Key) runtime().prefs().SetInt(Key, 1);
    if (Bubble) Bubble->SetActive(false);
    SetEnabled(false);
}

}  // namespace game
