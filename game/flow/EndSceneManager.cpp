/*
 * Closes the finished story on Skip: progress is written first, then the persistent root is
 * destroyed and the title loaded. Start finds the managers and reads the picture list, whose
 * length decides how many pictures Skip unlocks; an empty list unlocks none.
 */
#include "game/flow/EndSceneManager.h"

#include "engine/Prefs.h"
#include "engine/Runtime.h"
#include "game/SceneNames.h"
#include "game/progress/LocalDataManager.h"
#include "game/progress/SingletonObject.h"
#include "game/progress/StoreKeys.h"

namespace game {

void EndSceneManager::Start() {
    LocalData_Manager = runtime().FindObjectOfType<LocalDataManager>();
    Singleton_Object = runtime().FindObjectOfType<SingletonObject>();
    if (Pic_Json) PicData_List = ReadPictureTitles(*Pic_Json, runtime().log());
}

void EndSceneManager::Skip() {
    {
        // The completed game and its unlocks are kept together or not at all.
        const engine::PrefsBatch batch(runtime().prefs());
        if (LocalData_Manager) LocalData_Manager->GameOver();
        for (size_t i = 0; i < PicData_List.size(); ++i)
            runtime().prefs().SetInt(store_keys::PictureStatusKey(i), 1);
        for (const char* hint : store_keys::kRoundHints) runtime().prefs().SetInt(hint, 0);
    }
    // Has to follow the GameOver call, since the data manager goes away with this root.
    if (Singleton_Object) runtime().Destroy(Singleton_Object->gameObject());
    runtime().LoadScene(kTitleScene);
}

}  // namespace game
