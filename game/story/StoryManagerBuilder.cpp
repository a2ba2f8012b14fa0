/*
 * Adds the component first, so the StoryFolder it was built with serves as the fallback handed to
 * the settings lookup.
 */
#include "game/story/StoryManagerBuilder.h"

#include "engine/Runtime.h"

namespace game {

StoryManager& AddStoryManager(engine::GameObject& object, const GameSettings& settings) {
    auto& manager = object.AddComponent<StoryManager>();
    manager.StoryFolder = settings.Get<std::string>("StoryManager", "StoryFolder", manager.StoryFolder,
                                                    object.runtime().log());
    return manager;
}

}  // namespace game
