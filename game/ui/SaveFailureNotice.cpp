#include "game/ui/SaveFailureNotice.h"

#include "engine/Runtime.h"
#include "game/LogItems.h"
#include "game/ui/SystemDialog.h"

namespace game {

void SaveFailureNotice::Update() {
    if (shown_) return;
    const std::string failure = runtime().prefs().FirstWriteFailure();
    if (failure.empty()) return;
    auto* dialog = runtime().FindObjectOfType<SystemDialog>();
    if (!dialog) return;  // this scene has no dialog: the next one to have one shows it
    shown_ = true;
    runtime().log().Error(log_items::kProgressNotSaved, failure);
    const bool browser = runtime().prefs().place() == engine::PrefsPlace::Browser;
    dialog->SetNotice(kTitle, browser ? kBrowserText : kText);  // it waits its turn, and outlasts a scene change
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
