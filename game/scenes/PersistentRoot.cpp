/*
 * Sets up the run-long services first and then the root with its two managers: LocalDataManager is
 * filled from the progress tables, AddStoryManager makes the story side from the settings, and
 * both go into Singleton_arr, whose order decides which is activated first.
 */
#include "game/scenes/PersistentRoot.h"

#include "game/ads/AdRig.h"
#include "game/play/PlayStats.h"
#include "game/audio/AudioRig.h"
#include "game/progress/LocalDataManager.h"
#include "game/progress/ProgressTables.h"
#include "game/progress/SingletonObject.h"
#include "game/story/StoryManagerBuilder.h"
#include "game/ui/SaveFailureNotice.h"

namespace game {

SingletonObject& BuildPersistentRoot(engine::Runtime& runtime, const GameSettings& settings) {
    engine::Runtime::BuildScope scope(runtime);
    // The managers find the players and the ad manager by type when they start.
    EnsureAudio(runtime);
    EnsureAds(runtime, settings);
    EnsureSaveFailureNotice(runtime);
    EnsurePlayStats(runtime);

    auto& root = runtime.CreateObject("SingletonObject");
    auto& singleton = root.AddComponent<SingletonObject>();

    auto& dataObject = runtime.CreateObject("LocalDataManager", &root);
    // Switched off before the component goes on, so that the tables are applied before the manager
    // becomes active.
    dataObject.SetActive(false);
    auto& data = dataObject.AddComponent<LocalDataManager>();
    ApplyProgressTables(data, LoadProgressTables(settings, runtime.log()));

    auto& storyObject = runtime.CreateObject("StoryManager", &root);
    storyObject.SetActive(false);
    auto& story = AddStoryManager(storyObject, settings);

    singleton.Singleton_arr = {&data, &story};
    return singleton;
}

}  // namespace game
