// The two picture title lists: story pictures and pet animations.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tools/content_check/Problem.h"
#include "tools/content_check/ResourceRoot.h"

namespace content_check {

// Checks the story picture list `file` (a relative path with extension); returns its titles in
// list order, or nothing when the file cannot be read as a list.
std::optional<std::vector<std::string>> CheckStoryPictureList(const ResourceRoot& root,
                                                              const std::string& file,
                                                              Problems& problems);

// Reports every picture of the list that no story line shows as its background.
void CheckPicturesShown(const std::string& file, const std::vector<std::string>& titles,
                        const std::set<std::string>& shown, Problems& problems);

// Checks the animation list `file`: eight titled entries, and a thumbnail per animation.
void CheckAnimationList(const ResourceRoot& root, const std::string& file, Problems& problems);

}  // namespace content_check
