#include "game/album/SettingPage.h"

#include "engine/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/album/OpenAddress.h"
#include "game/audio/AudioControl.h"
#include "game/audio/BGMControl.h"

namespace game {

namespace {

constexpr engine::Color kChosen{1, 1, 1, 1};
constexpr engine::Color kNotChosen{0.5f, 0.5f, 0.5f, 0.5f};

void Paint(engine::Button* button, engine::Color color) {
    if (!button) return;
    if (auto* image = button->gameObject().GetComponent<engine::Image>()) image->color = color;
}

}  // namespace

void SettingPage::FindPlayers() {
    BGM = runtime().FindObjectOfType<BGMControl>();
    SE = runtime().FindObjectOfType<AudioControl>();
}

void SettingPage::Init() {
    FindPlayers();
    SetToogleStatus(!BGM || BGM->Status == 0, BGM_Toggle);
    SetToogleStatus(!SE || SE->Status == 0, SE_Toggle);
    gameObject().SetActive(true);
}

void SettingPage::SetToogleStatus(bool _Status, const Toggle& _Toogle) {
    if (_Status) {
        Paint(_Toogle[0], kChosen);
        Paint(_Toogle[1], kNotChosen);
    } else {
        Paint(_Toogle[1], kChosen);
        Paint(_Toogle[0], kNotChosen);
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
