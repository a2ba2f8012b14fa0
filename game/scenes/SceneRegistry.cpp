#include "game/scenes/SceneRegistry.h"

#include "game/scenes/MainScene.h"
#include "game/scenes/StoryScene.h"

namespace game {

void RegisterScenes(engine::Runtime& runtime, std::shared_ptr<const GameSettings> settings) {
    runtime.RegisterScene(kStoryScene, [settings](engine::Runtime& r) { BuildStoryScene(r, *settings); });
    runtime.RegisterScene(kMainScene, [settings](engine::Runtime& r) { BuildMainScene(r, *settings); });
}

}  // namespace game
