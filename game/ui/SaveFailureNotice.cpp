#include "game/ui/SaveFailureNotice.h"

#include "engine/Runtime.h"
#include "game/LogItems.h"
#include "game/ui/SystemDialog.h"

namespace game {

void SaveFailureNotice::Update() {
    if (shown_) return;
    const std::string failure = runtime().prefs().FirstWriteFailure();
    if (failure.empty()) return;
    dialog_ = runtime().FindObjectOfType<SystemDialog>();
    if (!dialog_) return;  // this scene has no dialog: the next one to have one shows it
    shown_ = true;
    runtime().log().Error(log_items::kProgressNotSaved, failure);
    dialog_->SetMessage(kTitle, kText, 1, [this] { CloseDialog(); });
}

void SaveFailureNotice::CloseDialog() {
    if (dialog_) dialog_->Close();
}

SaveFailureNotice& EnsureSaveFailureNotice(engine::Runtime& runtime) {
    constexpr const char* kObjectName = "SaveFailureNotice";
    for (const auto& object : runtime.objects())
        if (object->name == kObjectName && object->isPersistent() && !object->isDestroyed())
            if (auto* notice = object->GetComponent<SaveFailureNotice>()) return *notice;
    engine::Runtime::BuildScope scope(runtime);
    auto& object = runtime.CreateObject(kObjectName);
    runtime.DontDestroyOnLoad(object);
    return object.AddComponent<SaveFailureNotice>();
}

}  // namespace game
