#include "game/scenes/PersistentRoot.h"

#include "game/progress/LocalDataManager.h"
#include "game/progress/ProgressTables.h"
#include "game/progress/SingletonObject.h"

namespace game {

SingletonObject& BuildPersistentRoot(engine::Runtime& runtime, const GameSettings& settings) {
    engine::Runtime::BuildScope scope(runtime);
    auto& root = runtime.CreateObject("SingletonObject");
    auto& singleton = root.AddComponent<SingletonObject>();

    auto& dataObject = runtime.CreateObject("LocalDataManager", &root);
    dataObject.SetActive(false);
    auto& data = dataObject.AddComponent<LocalDataManager>();
    ApplyProgressTables(data, LoadProgressTables(settings, runtime.log()));

    singleton.Singleton_arr = {&data};
    return singleton;
}

}  // namespace game
