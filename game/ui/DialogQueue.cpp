#include "game/ui/DialogQueue.h"

namespace game {

DialogQueue& EnsureDialogQueue(engine::Runtime& runtime) {
    if (auto* queue = runtime.FindInstance<DialogQueue>()) return *queue;
    engine::Runtime::BuildScope scope(runtime);
    auto& object = runtime.CreateObject("DialogQueue");
    runtime.DontDestroyOnLoad(object);
    return object.AddComponent<DialogQueue>();
}

}  // namespace game
