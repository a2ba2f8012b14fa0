#include "game/scenes/SceneRegistry.h"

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

}  // namespace

void RegisterScenes(engine::Runtime& runtime, std::shared_ptr<const GameSettings> settings) {
    for (const SceneEntry& scene : kSceneTable)
        runtime.RegisterScene(scene.name, [settings, build = scene.build](engine::Runtime& r) { build(r, *settings); });
}

}  // namespace game
