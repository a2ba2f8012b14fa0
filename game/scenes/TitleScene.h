// The title scene "Logo": the persistent root with its managers (made here, as the scene holds
// it), the title art, the start button Player_Btn, the play-again button Rabbit_Btn (hidden until
// the game has been played to the end) and the fader, which waits for the managers.
#pragma once

#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "game/settings/GameSettings.h"

namespace game {

// The title's background, which the naming scene shows too.
inline constexpr const char* kTitleBackgroundPicture = "Image/Title/title_bg";

// Settings: "LogoManager.IsDeleted" (erase the whole store each time the title starts).
void BuildTitleScene(engine::Runtime& runtime, const GameSettings& settings);
// The pictures the title draws first, the started logo (drawn on the first press) last.
std::vector<engine::Runtime::ScenePicture> TitleScenePictures(engine::Runtime& runtime);

}  // namespace game
