// Which files of a story folder are episodes. The catalogue takes every text file the folder
// lists, in name order, as episode 0, 1, ...; only the first 24 ".json" files are meant to be,
// each named for its episode (Story_00.json .. Story_23.json). The catalogue logs every file out
// of place and every episode without its file, and the content validator reports them, by this
// one rule.
#pragma once

#include <string>
#include <vector>

#include "engine/LogItem.h"

namespace game {

inline constexpr const char* kStoryFileExtension = ".json";

// A listed file that is not the episode its place makes it, or the file an episode lacks (named
// as the folder's other files are).
struct StoryFileProblem {
    std::string file;                    // the name inside the folder
    const engine::LogItem* item;         // one of log_items::kStoryFile...; its text begins "{}: " for the path
    std::vector<std::string> arguments;  // those after the path

    // The item's arguments for the file in that folder, as the catalogue logs them.
    std::vector<std::string> LogArguments(const std::string& folder) const;
    // What is wrong, without the path.
    std::string What() const;
};

// The problems of a folder whose text files are listed, in name order, as names.
std::vector<StoryFileProblem> StoryFolderProblems(const std::vector<std::string>& names);

}  // namespace game
