// Every scene of the game, registered by name.
#pragma once

#include <memory>

#include "engine/Runtime.h"
#include "game/SceneNames.h"
#include "game/settings/GameSettings.h"

namespace game {

// The builders keep the settings for the life of the runtime.
void RegisterScenes(engine::Runtime& runtime, std::shared_ptr<const GameSettings> settings);

}  // namespace game
