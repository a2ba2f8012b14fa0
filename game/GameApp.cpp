/*
 * Starts the game in a fixed order: settings are loaded and adjusted, then shared read-only with
 * the scene builders, and scenes are registered before any is looked up. The splash and title load
 * at once. For another scene the persistent root is built here, and a helper object that survives
 * scene loads waits for it before making the jump.
 */
#include "game/GameApp.h"

#include <memory>

#include "game/LogItems.h"
#include "game/diagnostics/Log_Quorl.h"
#include "game/progress/SingletonObject.h"
#include "game/saves/PauseWhenAway.h"
#include "game/scenes/PersistentRoot.h"
#include "game/scenes/SceneRegistry.h"

namespace game {

namespace {

// Waits for the persistent root's gate, then loads the requested scene.
class SceneJump : public engine::Component {
public:
    // Read only after the wait in Jump, so StartGame can fill it once the component has been
    // added.
    std::string scene;

protected:
    void Start() override { StartCoroutine(Jump()); }

private:
    engine::Task Jump() {
        co_await engine::WaitUntil{[this] {
            auto* root = runtime().FindObjectOfType<SingletonObject>();
            return root && root->IsLoadOver() && root->All_Index > 0;
        }};
        runtime().LoadScene(scene);
        // The object is marked to survive scene loads, so it must remove itself once its jump is
        // asked for.
        runtime().Destroy(gameObject());
    }
};

// The backend's memory for decoded pictures ("Pictures.CacheMegabytes" in the settings).
void SetPictureBudget(engine::Runtime& runtime, const GameSettings& settings) {
    constexpr int kDefaultMegabytes = engine::kDefaultPictureBudgetMegabytes;
    int megabytes = settings.Get<int>("Pictures", "CacheMegabytes", kDefaultMegabytes, runtime.log());
    // Must be caught before the cast to size_t below, which would turn -1 into an enormous budget.
    if (megabytes < 0) {
        runtime.log().Error(settings.fileName() + ": Pictures.CacheMegabytes = " + std::to_string(megabytes) +
                            " is below 0; using " + std::to_string(kDefaultMegabytes));
        megabytes = kDefaultMegabytes;
    }
    // Megabytes to bytes: 64 << 20 is 67108864.
    runtime.resources().SetPictureBudget(static_cast<size_t>(megabytes) << 20);
}

}  // namespace

std::string FirstScene(const engine::Runtime& runtime) {
    for (const char* scene : {kSplashScene, kTitleScene})
        if (runtime.HasScene(scene)) return scene;
    return kStoryScene;
}

bool StartGame(engine::Runtime& runtime, const std::string& startScene, bool console) {
    GameSettings loaded = GameSettings::Load(runtime.resources(), runtime.log());
    // Has to come before the settings become const and shared.
    if (console) loaded.Override(kDebugSection, kConsoleKey, true);
    auto settings = std::make_shared<const GameSettings>(std::move(loaded));
    RegisterScenes(runtime, settings);
    SetPictureBudget(runtime, *settings);
    ApplyPauseWhenAway(runtime);
    std::string scene = startScene.empty() ? FirstScene(runtime) : startScene;
    if (!runtime.HasScene(scene)) {
        runtime.log().Error(log_items::kUnknownScene, scene);
        return false;
    }
    // The splash leads to the title scene, which holds the persistent root itself.
    if (scene == kSplashScene || scene == kTitleScene) {
        runtime.LoadScene(scene);
        return true;
    }
    engine::Runtime::BuildScope scope(runtime);
    BuildPersistentRoot(runtime, *settings);
    auto& jump = runtime.CreateObject("SceneJump");
    jump.AddComponent<SceneJump>().scene = scene;
    runtime.DontDestroyOnLoad(jump);
    return true;
}

}  // namespace game
