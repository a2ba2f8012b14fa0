#include "game/ui/SystemDialog.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioControl.h"
#include "game/ui/PopupEffect.h"

namespace game {

namespace {

enum Slot : size_t { kActionButton = 0, kSingleButton = 1, kCloseButton = 2 };

}  // namespace

void SystemDialog::SetMessage(const std::string& _Title, const std::string& _Info, int _Mode, engine::Action Action) {
    Show(_Title, _Info, _Mode, Action, nullptr);
}

void SystemDialog::SetMessage(const std::string& _Title, const std::string& _Info, int _Mode, engine::Action Action,
                              engine::Action Action_B) {
    Show(_Title, _Info, _Mode, Action, Action_B);
}

void SystemDialog::Show(const std::string& _Title, const std::string& _Info, int _Mode, const engine::Action& Action,
                        const engine::Action& Action_B) {
    if (!IsWired()) {
        runtime().log().Error("SystemDialog on \"" + gameObject().name +
                              "\" is missing its texts, mask, panel, popup effect or three buttons; message not shown");
        return;
    }
    SE_Control = runtime().FindObjectOfType<AudioControl>();
    Mask->SetActive(true);
    Dialog->SetActive(true);
    Title_Txt->text = _Title;
    Info_Txt->text = _Info;
    ResetDialog();

    auto& close = Select_List[kCloseButton]->onClick;
    close.RemoveAllListeners();
    if (Action_B) close.AddListener(Action_B);
    close.AddListener([this] { Close(); });

    if (_Mode == 1) {
        Select_List[kSingleButton]->gameObject().SetActive(true);
        AttachAction(*Select_List[kSingleButton], Action);
    } else if (_Mode == 0) {
        Select_List[kActionButton]->gameObject().SetActive(true);
        AttachAction(*Select_List[kActionButton], Action);
        Select_List[kCloseButton]->gameObject().SetActive(true);
    }
    Popup_Effect->SetPopup();
}

bool SystemDialog::IsWired() const {
    if (Select_List.size() < kButtonCount || !Mask || !Dialog || !Title_Txt || !Info_Txt || !Popup_Effect) return false;
    return std::all_of(Select_List.begin(), Select_List.begin() + kButtonCount, [](auto* button) { return button; });
}

void SystemDialog::AttachAction(engine::Button& button, const engine::Action& Action) {
    if (!Action) return;
    button.onClick.AddListener(Action);
    button.onClick.AddListener([this] { Btn_Audio(); });
}

void SystemDialog::SetMessage() {
    if (!Dialog || !Popup_Effect) return;
    Dialog->SetActive(true);
    Popup_Effect->SetPopup();
}

void SystemDialog::Close() {
    if (Mask) Mask->SetActive(false);
    if (Dialog) Dialog->SetActive(false);
    if (SE_Control) SE_Control->PlayAudio("se_close");
}

void SystemDialog::Btn_Audio() {
    if (SE_Control) SE_Control->PlayAudio("se_button");
}

void SystemDialog::ResetDialog() {
    for (size_t i = 0; i < Select_List.size(); ++i) {
        if (!Select_List[i]) continue;
        if (i == kActionButton || i == kSingleButton) Select_List[i]->onClick.RemoveAllListeners();
        Select_List[i]->gameObject().SetActive(false);
    }
}

}  // namespace game
