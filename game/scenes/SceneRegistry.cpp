#include "game/scenes/SceneRegistry.h"

#include "game/scenes/StoryScene.h"

namespace game {

void RegisterScenes(engine::Runtime& runtime, std::shared_ptr<const GameSettings> settings) {
    runtime.RegisterScene(kStoryScene, [settings](engine::Runtime& r) { BuildStoryScene(r, *settings); });
}

}  // namespace game
