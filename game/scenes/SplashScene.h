// The splash, the game's first scene: nine eggs hop in two waves, the first one stays up with a
// rabbit peeking out, the others fade away and the logo fades in, under the splash's black mask.
#pragma once

#include "engine/Runtime.h"
#include "game/settings/GameSettings.h"

namespace game {

void BuildSplashScene(engine::Runtime& runtime, const GameSettings& settings);

}  // namespace game
