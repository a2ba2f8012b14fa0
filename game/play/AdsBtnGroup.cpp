/*
 * Start draws the pips once; after a change of level SetTurboDisplay has to be called again, as
 * nothing here watches the record. SetAutoDisplay goes one way: nothing here restores the button
 * or its caption.
 */
#include "game/play/AdsBtnGroup.h"

#include "engine/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/progress/LocalDataManager.h"

namespace game {

void AdsBtnGroup::Start() {
    LocalData_Manager = runtime().FindObjectOfType<LocalDataManager>();
    SetTurboDisplay();
}

void AdsBtnGroup::SetTurboDisplay() {
    if (!LocalData_Manager) return;
    const int level = LocalData_Manager->Player_Data.Level;
    // Level 2 shows pips 0 and 1 and hides the rest.
    for (size_t i = 0; i < Turbo_Level.size(); ++i)
        if (Turbo_Level[i]) Turbo_Level[i]->SetActive(static_cast<int>(i) < level);
    if (level >= kTopTurboLevel && Turbo_btn) Turbo_btn->interactable = false;
}

void AdsBtnGroup::SetAutoDisplay() {
    if (Auto_btn) Auto_btn->interactable = false;
    if (Auto_Label) Auto_Label->text = kAutoOnCaption;
}

}  // namespace game
