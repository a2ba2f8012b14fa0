// Puts the story catalogue on an object of the persistent root, with its designer settings.
#pragma once

#include "engine/GameObject.h"
#include "game/settings/GameSettings.h"
#include "game/story/StoryManager.h"

namespace game {

// Settings: section "StoryManager", key "StoryFolder" (default "Main").
StoryManager& AddStoryManager(engine::GameObject& object, const GameSettings& settings);

}  // namespace game
