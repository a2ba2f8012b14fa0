// Every scene of the game, registered by name.
#pragma once

#include <memory>

#include "engine/Runtime.h"
#include "game/settings/GameSettings.h"

namespace game {

inline constexpr const char* kSplashScene = "Splash";
inline constexpr const char* kTitleScene = "Logo";

// The builders keep the settings for the life of the runtime.
void RegisterScenes(engine::Runtime& runtime, std::shared_ptr<const GameSettings> settings);

}  // namespace game
