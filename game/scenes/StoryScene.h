// The "Story" scene: the background picture, the dialogue box with speaker and typed text, the
// date caption, the "next" marker, the date card and the full-screen tap area of the story player.
#pragma once

#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "game/SceneNames.h"
#include "game/settings/GameSettings.h"

namespace game {

// Settings: "StoryManager.PictureList" (the story picture list), "StoryPlayer.IsTest" and
// "StoryPlayer.TestText" (test mode and its story file), "NextPointAnimation.speed".
void BuildStoryScene(engine::Runtime& runtime, const GameSettings& settings);
// The pictures the story draws first: its dialogue box, the date card and the coming episode's
// first background.
std::vector<engine::Runtime::ScenePicture> StoryScenePictures(engine::Runtime& runtime);

}  // namespace game
