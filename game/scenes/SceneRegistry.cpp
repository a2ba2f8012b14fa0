#include "game/scenes/SceneRegistry.h"

#include "game/scenes/EndScene.h"
#include "game/scenes/MainScene.h"
#include "game/scenes/NameScene.h"
#include "game/scenes/SplashScene.h"
#include "game/scenes/StoryScene.h"
#include "game/scenes/TitleScene.h"

namespace game {

void RegisterScenes(engine::Runtime& runtime, std::shared_ptr<const GameSettings> settings) {
    runtime.RegisterScene(kStoryScene, [settings](engine::Runtime& r) { BuildStoryScene(r, *settings); });
    runtime.RegisterScene(kMainScene, [settings](engine::Runtime& r) { BuildMainScene(r, *settings); });
    runtime.RegisterScene(kSplashScene, [](engine::Runtime& r) { BuildSplashScene(r); });
    runtime.RegisterScene(kTitleScene, [settings](engine::Runtime& r) { BuildTitleScene(r, *settings); });
    runtime.RegisterScene(kNameScene, [](engine::Runtime& r) { BuildNameScene(r); });
    runtime.RegisterScene(kEndScene, [settings](engine::Runtime& r) { BuildEndScene(r, *settings); });
}

}  // namespace game
