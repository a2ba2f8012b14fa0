// settings.json: the record manager's tables and where the story content lives.
#pragma once

#include <string>

#include "game/story/StoryManager.h"
#include "tools/content_check/Problem.h"
#include "tools/content_check/ResourceRoot.h"

namespace content_check {

inline constexpr const char* kSettingsFile = "settings.json";

// Resource names of the story content, as the story manager's settings give them.
struct ContentLayout {
    std::string storyFolder = game::StoryManager::kDefaultStoryFolder;  // below the story root
    std::string pictureList = "TextAsset/PictureTitle_Story";
    std::string animationList = "TextAsset/PictureTitle_Anim";
    std::string diaryFile = "TextAsset/Diary";
};

// The "TextAsset/Story/" folder that the story files of `layout` are read from.
std::string StoryFolderPath(const ContentLayout& layout);

// Checks the LocalDataManager tables and the StoryManager names; sections it does not know
// are left alone. Names that are absent or unusable keep their defaults in the result.
ContentLayout CheckSettings(const ResourceRoot& root, Problems& problems);

}  // namespace content_check
