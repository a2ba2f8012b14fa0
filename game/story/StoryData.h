// One script line of a story episode, and one episode of the catalogue. Story files are JSON
// arrays of lines with the members below; "n" means no change (or none) and "-1" clear.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// A member that a line leaves out reads as "n" (no effect); the content checker reports it.
// Files are read by ReadStoryFile.
struct StoryData {
    std::string Chapter = "n";
    std::string BGM = "n";
    std::string SE = "n";
    std::string picture = "n";
    std::string background = "n";
    int32_t action = 0;
    std::string name = "n";
    std::string text = "n";
    std::string time = "n";
    std::string year = "n";
    std::string month = "n";
    std::string day = "n";
};

struct ChapterStory {
    int32_t StoryIndex = 0;
    int32_t Status = 0;
    std::vector<StoryData> StoryData_List;
};

}  // namespace game
