// The game as a program sees it: register every scene and start the first one.
#pragma once

#include <string>

#include "engine/Runtime.h"

namespace game {

// The scene the game opens with when no start scene is given.
std::string FirstScene(const engine::Runtime& runtime);

// Registers every scene and stages the start scene (the game's first scene when none is given).
// A scene other than the splash or the title gets the persistent root and its managers first, as
// the title scene would set them up, and loads once they have loaded. Returns false, with an
// error logged, when the scene is unknown. `console` makes the debug console available, as
// "Debug.Console" in the settings does.
bool StartGame(engine::Runtime& runtime, const std::string& startScene = "", bool console = false);

}  // namespace game
