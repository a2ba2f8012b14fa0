// The "Main" scene: the tap loop with its status panel (chapter caption, XP bar), boost buttons and
// turbo pips, the continue button, the floating gain numbers, the main-scene music and the system
// dialog, with named parents for the pet, the page buttons and the pages.
#pragma once

#include <vector>

#include "engine/Runtime.h"
#include "game/SceneNames.h"
#include "game/settings/GameSettings.h"

namespace game {

void BuildMainScene(engine::Runtime& runtime, const GameSettings& settings);
// The pictures the main scene draws first, for the stored record: the status panel, the boost
// and page buttons, the pet and its buttons, and a first-time hint's bubble.
std::vector<engine::Runtime::ScenePicture> MainScenePictures(engine::Runtime& runtime);

}  // namespace game
