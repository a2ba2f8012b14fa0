#include "game/scenes/SceneRegistry.h"

#include <string_view>

#include "game/scenes/EndScene.h"
#include "game/scenes/MainScene.h"
#include "game/scenes/NameScene.h"
#include "game/scenes/SplashScene.h"
#include "game/scenes/StoryScene.h"
#include "game/scenes/TitleScene.h"

namespace game {

namespace {

struct SceneEntry {
    const char* name;
    void (*build)(engine::Runtime&, const GameSettings&);
};

// One row per scene, in the order of kAllScenes: a scene added to the name table without a
// builder here (or the other way round) does not compile.
constexpr SceneEntry kSceneTable[] = {
    {kSplashScene, [](engine::Runtime& r, const GameSettings&) { BuildSplashScene(r); }},
    {kTitleScene, BuildTitleScene},
    {kNameScene, [](engine::Runtime& r, const GameSettings&) { BuildNameScene(r); }},
    {kStoryScene, BuildStoryScene},
    {kMainScene, BuildMainScene},
    {kEndScene, BuildEndScene},
};

constexpr bool TableMatchesTheNames() {
    if (std::size(kSceneTable) != kAllScenes.size()) return false;
    for (size_t i = 0; i < kAllScenes.size(); ++i)
        if (std::string_view(kSceneTable[i].name) != kAllScenes[i]) return false;
    return true;
}
static_assert(TableMatchesTheNames(), "every scene of kAllScenes needs its row, in the same order");

}  // namespace

void RegisterScenes(engine::Runtime& runtime, std::shared_ptr<const GameSettings> settings) {
    for (const SceneEntry& scene : kSceneTable)
        runtime.RegisterScene(scene.name, [settings, build = scene.build](engine::Runtime& r) { build(r, *settings); });
}

}  // namespace game
