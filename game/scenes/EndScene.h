// The ending "End": two stacked picture layers and a caption in world space driven by the
// timeline of the content pack, the black overlay that opens it, and a skip control. The skip and
// the timeline's end both leave the ending.
#pragma once

#include <vector>

#include "engine/Runtime.h"
#include "game/SceneNames.h"
#include "game/settings/GameSettings.h"

namespace game {

// Settings: "StoryManager.PictureList" (the story picture list that the ending unlocks).
void BuildEndScene(engine::Runtime& runtime, const GameSettings& settings);
// The pictures the ending draws first: its skip control and the first clip's picture.
std::vector<engine::Runtime::ScenePicture> EndScenePictures(engine::Runtime& runtime);

}  // namespace game
