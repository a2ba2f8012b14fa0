#include "game/story/ReadingSession.h"

namespace game {

ReadingSession& EnsureReadingSession(engine::Runtime& runtime) {
    return runtime.EnsurePersistent<ReadingSession>("ReadingSession");
}

}  // namespace game
