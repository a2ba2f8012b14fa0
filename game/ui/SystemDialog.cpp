/*
 * Shows the front message of the shared queue on this scene's panel. Awake takes a scene number
 * and clears out other scenes' messages, Start shows one that was left waiting, and Ask queues a
 * new one and shows it if the panel is free. The message stays at the front while it is displayed;
 * Close removes it and brings up the next. showing_ tells whether the panel currently holds a
 * queued message.
 */
#include "game/ui/SystemDialog.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioControl.h"
#include "game/audio/SoundNames.h"
#include "game/ui/DialogQueue.h"
#include "game/ui/PopupEffect.h"

namespace game {

namespace {

// Positions in Select_List, which the scene must fill in this order.
enum Slot : size_t { kActionButton = 0, kSingleButton = 1, kCloseButton = 2 };

}  // namespace

void SystemDialog::Awake() {
    queue_ = &EnsureDialogQueue(runtime());
    scene_ = queue_->NextSceneId();
    // Needs the new number first. Messages with scene 0 stay, which is how a notice crosses a
    // scene change.
    queue_->KeepOnly(scene_);  // the scene before this one took its dialog and its messages with it
}

void SystemDialog::Start() {
    DecodePicturesAhead();
    // A message asked for between Awake and Start may already be on the panel; showing it again
    // would restart its pop.
    if (queue_->Current() && !showing_) ShowCurrent();
}

void SystemDialog::DecodePicturesAhead() {
    engine::Resources& resources = runtime().resources();
    if (auto* panel = Dialog ? Dialog->GetComponent<engine::Image>() : nullptr) resources.DecodeAhead(panel->sprite);
    for (engine::Button* button : Select_List)
        if (auto* image = button->gameObject().GetComponent<engine::Image>()) resources.DecodeAhead(image->sprite);
}

void SystemDialog::SetMessage(const std::string& _title, const std::string& _info, int _mode, engine::Action Action) {
    Ask({_title, _info, _mode, std::move(Action), nullptr, scene_});
}

void SystemDialog::SetMessage(const std::string& _title, const std::string& _info, int _mode, engine::Action Action,
                              engine::Action Action_B) {
    Ask({_title, _info, _mode, std::move(Action), std::move(Action_B), scene_});
}

void SystemDialog::SetNotice(const std::string& _title, const std::string& _info) {
    Ask({_title, _info, 1, nullptr, nullptr, 0, true});
}

// The front message is the one on show, so a queue of 3 has 2 waiting.
size_t SystemDialog::Waiting() const { return queue_ && queue_->size() > 0 ? queue_->size() - 1 : 0; }

void SystemDialog::Ask(DialogMessage message) {
    // Checked before the push, so a message that this dialog cannot show does not block the front
    // of the queue.
    if (!IsWired()) {
        runtime().log().Error("SystemDialog on \"" + gameObject().name +
                              "\" is missing its texts, mask, panel, popup effect or three buttons; message not shown");
        return;
    }
    queue_->Push(std::move(message));
    if (!showing_) ShowCurrent();
}

void SystemDialog::ShowCurrent() {
    const DialogMessage* message = queue_->Current();
    if (!message || !IsWired()) return;
    showing_ = true;
    SE_Control = runtime().FindObjectOfType<AudioControl>();
    Mask->SetActive(true);
    Dialog->SetActive(true);
    Title_Txt->text = message->title;
    Info_Txt->text = message->info;
    // Comes before any listener is attached, because it clears the action buttons and hides all of
    // them; the mode then turns on what it needs.
    ResetDialog();

    auto& close = Select_List[kCloseButton]->onClick;
    close.RemoveAllListeners();
    // The message's own action is added ahead of Close. A message it asks for is only queued, as
    // showing_ is still true, and Close then shows it in its turn.
    if (message->actionB) close.AddListener(message->actionB);
    close.AddListener([this] { Close(); });

    if (message->mode == 1) {
        Select_List[kSingleButton]->gameObject().SetActive(true);
        // A notice gets the Close of the dialog showing it, which may not be the dialog it was
        // asked through.
        AttachAction(*Select_List[kSingleButton], message->notice ? [this] { Close(); } : message->action);
    } else if (message->mode == 0) {
        Select_List[kActionButton]->gameObject().SetActive(true);
        AttachAction(*Select_List[kActionButton], message->action);
        Select_List[kCloseButton]->gameObject().SetActive(true);
    }
    Popup_Effect->SetPopup();
}

bool SystemDialog::IsWired() const {
    if (Select_List.size() < kButtonCount || !Mask || !Dialog || !Title_Txt || !Info_Txt || !Popup_Effect) return false;
    return std::all_of(Select_List.begin(), Select_List.begin() + kButtonCount, [](auto* button) { return button; });
}

void SystemDialog::AttachAction(engine::Button& button, const engine::Action& Action) {
    // Without an action the button gets no click sound either.
    if (!Action) return;
    button.onClick.AddListener(Action);
    button.onClick.AddListener([this] { Btn_Audio(); });
}

void SystemDialog::SetMessage() {
    // Pops the panel with whatever it last held; the mask and the queue are left as they are.
    if (!Dialog || !Popup_Effect) return;
    Dialog->SetActive(true);
    Popup_Effect->SetPopup();
}

void SystemDialog::Close() {
    if (Mask) Mask->SetActive(false);
    if (Dialog) Dialog->SetActive(false);
    if (SE_Control) SE_Control->PlayAudio(sounds::kClose);
    // Closing a panel opened without a queued message must not remove one from the queue.
    if (!showing_) return;
    // Cleared before the next message is shown, since ShowCurrent sets it again.
    showing_ = false;
    queue_->PopCurrent();
    if (queue_->Current()) ShowCurrent();
}

void SystemDialog::Btn_Audio() {
    if (SE_Control) SE_Control->PlayAudio(sounds::kButton);
}

void SystemDialog::ResetDialog() {
    for (size_t i = 0; i < Select_List.size(); ++i) {
        if (!Select_List[i]) continue;
        // The close button keeps its listeners here; ShowCurrent replaces them itself for each
        // message.
        if (i == kActionButton || i == kSingleButton) Select_List[i]->onClick.RemoveAllListeners();
        Select_List[i]->gameObject().SetActive(false);
    }
}

}  // namespace game
