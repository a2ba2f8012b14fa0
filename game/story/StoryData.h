// One script line of a story episode, and one episode of the catalogue. Story files are JSON
// arrays of lines with the members below (their table is in StoryLineFormat.h).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// A story field that asks for no change (or for nothing), and one that clears what is shown.
inline constexpr std::string_view kStoryNoChange = "n";
inline constexpr std::string_view kStoryClear = "-1";

// A member that a line leaves out reads as "n" (no effect); the content checker reports it.
// Files are read by ReadStoryFile.
struct StoryData {
    std::string Chapter{kStoryNoChange};
    std::string BGM{kStoryNoChange};
    std::string SE{kStoryNoChange};
    std::string picture{kStoryNoChange};
    std::string background{kStoryNoChange};
    int32_t action = 0;
    std::string name{kStoryNoChange};
    std::string text{kStoryNoChange};
    std::string time{kStoryNoChange};
    std::string year{kStoryNoChange};
    std::string month{kStoryNoChange};
    std::string day{kStoryNoChange};
};

// The name box's label for a line's speaker: "@" and "#" stand for the player's and the pet's
// names (withNames puts them in), and the name is set in 【】.
template <class WithNames>
std::string SpeakerLabel(const std::string& name, WithNames withNames) {
    return "【" + (name == "@" || name == "#" ? std::string(withNames(name)) : name) + "】";
}

struct ChapterStory {
    int32_t StoryIndex = 0;
    int32_t Status = 0;
    std::vector<StoryData> StoryData_List;
};

}  // namespace game
