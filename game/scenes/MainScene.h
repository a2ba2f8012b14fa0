// The "Main" scene: the tap loop with its status panel (chapter caption, XP bar), boost buttons and
// turbo pips, the continue button, the floating gain numbers, the main-scene music and the system
// dialog, with named parents for the pet, the page buttons and the pages.
#pragma once

#include "engine/Runtime.h"
#include "game/SceneNames.h"
#include "game/settings/GameSettings.h"

namespace game {

void BuildMainScene(engine::Runtime& runtime, const GameSettings& settings);

}  // namespace game
