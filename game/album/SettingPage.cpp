/*
 * Draws the sound switches and passes changes on to the music and effect players. Init finds both
 * players, then draws each switch from its Status, where 0 means on. The setters apply a state and
 * redraw, and the forms without an argument work out the opposite state first.
 */
#include "game/album/SettingPage.h"

#include "engine/Runtime.h"
#include "game/album/OpenAddress.h"
#include "game/audio/AudioControl.h"
#include "game/audio/BGMControl.h"
#include "game/audio/SoundNames.h"
#include "game/ui/ChoiceLook.h"

namespace game {

void SettingPage::FindPlayers() {
    BGM = runtime().FindObjectOfType<BGMControl>();
    SE = runtime().FindObjectOfType<AudioControl>();
}

void SettingPage::Init() {
    FindPlayers();
    // A missing player is drawn as on.
    SetToogleStatus(!BGM || BGM->Status == 0, BGM_Toggle);
    SetToogleStatus(!SE || SE->Status == 0, SE_Toggle);
    // Listeners run while the page may still be hidden, so their rows are up to date when it
    // appears.
    Opened.Invoke();
    gameObject().SetActive(true);
}

void SettingPage::SetToogleStatus(bool _status, const Toggle& _toogle) {
    if (_status) {
        ui::ShowChosen(_toogle[0], true);
        ui::ShowChosen(_toogle[1], false);
    } else {
        ui::ShowChosen(_toogle[1], true);
        ui::ShowChosen(_toogle[0], false);
    }
}

void SettingPage::PlaySound(const char* name) {
    if (SE) SE->PlayAudio(name);
}

void SettingPage::SettingBGM(bool IsOpen) {
    PlaySound(sounds::kButton);
    if (BGM) BGM->MuteSetting(IsOpen);
    SetToogleStatus(IsOpen, BGM_Toggle);
}

void SettingPage::SettingSE(bool IsOpen) {
    // The click is requested before the new state applies, so switching effects off is still
    // heard.
    PlaySound(sounds::kButton);
    if (SE) SE->MuteSetting(IsOpen);
    SetToogleStatus(IsOpen, SE_Toggle);
}

// Muted (Status not 0) asks for on, and Status 0 asks for off.
void SettingPage::SettingBGM() { SettingBGM(BGM && BGM->Status != 0); }

void SettingPage::SettingSE() { SettingSE(SE && SE->Status != 0); }

void SettingPage::ShowThanksPage() {
    if (ThanksPage) ThanksPage->SetActive(true);
    PlaySound(sounds::kButton);
}

void SettingPage::CloseThanksPage() {
    if (ThanksPage) ThanksPage->SetActive(false);
    PlaySound(sounds::kClose);
}

void SettingPage::LinkToFB() { OpenAddress(runtime(), SocialPage, "the social page"); }

void SettingPage::LinkToTapTap() { OpenAddress(runtime(), StorePage, "the store page"); }

}  // namespace game
