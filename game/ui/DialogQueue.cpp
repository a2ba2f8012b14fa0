#include "game/ui/DialogQueue.h"

namespace game {

DialogQueue& EnsureDialogQueue(engine::Runtime& runtime) {
    if (auto* queue = runtime.FindInstance<DialogQueue>()) return *queue;
    engine::Runtime::BuildScope scope(runtime);
    auto& object = runtime.CreateObject("DialogQueue");
    runtime.DontDestroyOnLoad(object);
    return object.AddComponent<DialogQueue>();
}

void QueueNotice(engine::Runtime& runtime, const std::string& title, const std::string& info) {
    EnsureDialogQueue(runtime).Push({title, info, 1, nullptr, nullptr, 0, true});
}

}  // namespace game
