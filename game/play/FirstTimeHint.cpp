#include "game/play/FirstTimeHint.h"

#include "engine/Runtime.h"
#include "game/ui/ShownPictures.h"

namespace game {

bool FirstTimeHint::IsDone() const { return Key && runtime().prefs().GetInt(Key) == 1; }

void FirstTimeHint::Start() {
    if (IsDone()) return Finish(false);
    // The bubble may show in any frame from now on, at the size it is laid out at.
    if (Bubble) ui::DecodeAheadShownPictures(*Bubble);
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
