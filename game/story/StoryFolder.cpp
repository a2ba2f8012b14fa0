#include "game/story/StoryFolder.h"

#include "game/story/StoryManager.h"

namespace game {

std::string NotAnEpisode(const std::filesystem::path& file, size_t position) {
    const std::string number = std::to_string(position);
    if (position >= static_cast<size_t>(StoryManager::kEpisodeCount))
        return "not an episode: it is file " + number + " of the folder (from 0) and the catalogue plays only " +
               std::to_string(StoryManager::kEpisodeCount) + " episodes";
    if (file.extension() != kStoryFileExtension)
        return std::string("not an episode (story files are ") + kStoryFileExtension + "), yet it is loaded as episode " +
               number + " and every file after it moves one episode later";
    return {};
}

}  // namespace game
