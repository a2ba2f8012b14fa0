/*
 * Gives access to the run-long queue and pushes notices with scene 0, which KeepOnly does not
 * drop.
 */
#include "game/ui/DialogQueue.h"

namespace game {

DialogQueue& EnsureDialogQueue(engine::Runtime& runtime) { return runtime.EnsurePersistent<DialogQueue>("DialogQueue"); }

void QueueNotice(engine::Runtime& runtime, const std::string& title, const std::string& info) {
    EnsureDialogQueue(runtime).Push({title, info, 1, nullptr, nullptr, 0, true});
}

}  // namespace game
