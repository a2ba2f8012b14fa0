// The title scene "Logo": the persistent root with its managers (made here, as the scene holds
// it), the title art, the start button Player_Btn, the play-again button Rabbit_Btn (hidden until
// the game has been played to the end) and the fader, which waits for the managers.
#pragma once

#include "engine/Runtime.h"
#include "game/settings/GameSettings.h"

namespace game {

// Settings: "LogoManager.IsDeleted" (erase the whole store each time the title starts).
void BuildTitleScene(engine::Runtime& runtime, const GameSettings& settings);

}  // namespace game
