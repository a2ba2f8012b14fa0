#include "game/scenes/SceneRegistry.h"

#include "game/scenes/EndScene.h"
#include "game/scenes/MainScene.h"
#include "game/scenes/NameScene.h"
#include "game/scenes/StoryScene.h"
#include "game/scenes/TitleScene.h"

namespace game {

// Each row of the scene table names its builder; a row whose builder is not defined does not link.
#define BUNNYTAP_SCENE_BUILDER(Name, text) void Build##Name##Scene(engine::Runtime&, const GameSettings&);
BUNNYTAP_SCENES(BUNNYTAP_SCENE_BUILDER)
#undef BUNNYTAP_SCENE_BUILDER

namespace {

struct SceneEntry {
    const char* name;
    void (*build)(engine::Runtime&, const GameSettings&);
};

#define BUNNYTAP_SCENE_ENTRY(Name, text) {k##Name##Scene, Build##Name##Scene},
constexpr SceneEntry kSceneTable[] = {BUNNYTAP_SCENES(BUNNYTAP_SCENE_ENTRY)};
#undef BUNNYTAP_SCENE_ENTRY

// The pictures some scenes draw first, hinted when such a scene is known to come.
struct ScenePicturesEntry {
    const char* name;
    std::vector<engine::Runtime::ScenePicture> (*pictures)(engine::Runtime&);
};

constexpr ScenePicturesEntry kScenePictures[] = {
    {kTitleScene, TitleScenePictures},
    {kNameScene, NameScenePictures},
    {kStoryScene, StoryScenePictures},
    {kMainScene, MainScenePictures},
    {kEndScene, EndScenePictures},
};

}  // namespace

void RegisterScenes(engine::Runtime& runtime, std::shared_ptr<const GameSettings> settings) {
    for (const SceneEntry& scene : kSceneTable)
        runtime.RegisterScene(scene.name, [settings, build = scene.build](engine::Runtime& r) { build(r, *settings); });
    for (const ScenePicturesEntry& scene : kScenePictures) runtime.SetScenePictures(scene.name, scene.pictures);
}

}  // namespace game
