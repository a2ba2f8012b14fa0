#include "game/album/SettingPage.h"

#include "engine/Runtime.h"
#include "game/album/OpenAddress.h"
#include "game/audio/AudioControl.h"
#include "game/audio/BGMControl.h"
#include "game/ui/ChoiceLook.h"

namespace game {

void SettingPage::FindPlayers() {
    BGM = runtime().FindObjectOfType<BGMControl>();
    SE = runtime().FindObjectOfType<AudioControl>();
}

void SettingPage::Init() {
    FindPlayers();
    SetToogleStatus(!BGM || BGM->Status == 0, BGM_Toggle);
    SetToogleStatus(!SE || SE->Status == 0, SE_Toggle);
    Opened.Invoke();
    gameObject().SetActive(true);
}

void SettingPage::SetToogleStatus(bool _Status, const Toggle& _Toogle) {
    if (_Status) {
        ui::ShowChosen(_Toogle[0], true);
        ui::ShowChosen(_Toogle[1], false);
    } else {
        ui::ShowChosen(_Toogle[1], true);
        ui::ShowChosen(_Toogle[0], false);
    }
}

void SettingPage::PlaySound(const char* name) {
    if (SE) SE->PlayAudio(name);
}

void SettingPage::SettingBGM(bool IsOpen) {
    PlaySound("se_button");
    if (BGM) BGM->MuteSetting(IsOpen);
    SetToogleStatus(IsOpen, BGM_Toggle);
}

void SettingPage::SettingSE(bool IsOpen) {
    PlaySound("se_button");
    if (SE) SE->MuteSetting(IsOpen);
    SetToogleStatus(IsOpen, SE_Toggle);
}

void SettingPage::SettingBGM() { SettingBGM(BGM && BGM->Status != 0); }

void SettingPage::SettingSE() { SettingSE(SE && SE->Status != 0); }

void SettingPage::ShowThanksPage() {
    if (ThanksPage) ThanksPage->SetActive(true);
    PlaySound("se_button");
}

void SettingPage::CloseThanksPage() {
    if (ThanksPage) ThanksPage->SetActive(false);
    PlaySound("se_close");
}

void SettingPage::LinkToFB() { OpenAddress(runtime(), SocialPage, "the social page"); }

void SettingPage::LinkToTapTap() { OpenAddress(runtime(), StorePage, "the store page"); }

}  // namespace game
