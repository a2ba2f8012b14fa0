// The naming scene "Name": two name inputs (the player's and the pet's), the confirm button, the
// system dialog for a name that is too short, and the fader that leads into the prologue.
#pragma once

#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "game/settings/GameSettings.h"

namespace game {

void BuildNameScene(engine::Runtime& runtime, const GameSettings& settings);
// The pictures the naming scene draws first, the focused field (its first press) last.
std::vector<engine::Runtime::ScenePicture> NameScenePictures(engine::Runtime& runtime);

}  // namespace game
