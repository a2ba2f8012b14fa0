// The story files: one JSON array of script lines per episode.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tools/content_check/Problem.h"
#include "tools/content_check/ResourceRoot.h"

namespace content_check {

// Checks every story file in `folder` (relative to the root): the twelve fields of each line
// and the music, sounds and backgrounds they name. With `pictureTitles`, a background must
// also be a title of the story picture list. Returns the backgrounds the lines show.
std::set<std::string> CheckStories(const ResourceRoot& root, const std::string& folder,
                                   const std::optional<std::vector<std::string>>& pictureTitles,
                                   Problems& problems);

}  // namespace content_check
