// The game as a program sees it: register every scene and start the first one.
#pragma once

#include <string>

#include "engine/Runtime.h"

namespace game {

// The scene the game opens with when no start scene is given.
std::string FirstScene(const engine::Runtime& runtime);

// Registers every scene and stages the first one. With a start scene, the persistent root and its
// managers are set up first (as the title scene would) and the scene loads once they have loaded.
// Returns false, with an error logged, when the start scene is unknown.
bool StartGame(engine::Runtime& runtime, const std::string& startScene = "");

}  // namespace game
