#include "game/story/ReadingSession.h"

#include "engine/GameObject.h"

namespace game {

ReadingSession& EnsureReadingSession(engine::Runtime& runtime) {
    if (auto* session = runtime.FindInstance<ReadingSession>()) return *session;
    engine::Runtime::BuildScope scope(runtime);
    auto& object = runtime.CreateObject("ReadingSession");
    runtime.DontDestroyOnLoad(object);
    return object.AddComponent<ReadingSession>();
}

}  // namespace game
