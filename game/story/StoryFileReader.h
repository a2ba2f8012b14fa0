// Reads a story file, a JSON array of script lines, straight into StoryData records: a streaming
// reader, as the whole catalogue is read when the story manager starts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/story/StoryData.h"

namespace game {

// Members are matched by name and a member that a line leaves out stays "n"; unknown members are
// skipped. On failure the list is left unchanged and error says what was wrong and where.
bool ReadStoryFile(std::string_view text, std::vector<StoryData>& lines, std::string& error);

}  // namespace game
