// The story files' texts against the story scene's boxes: typed lines, speaker names, date
// captions and the date card's three fields.
#pragma once

#include <string>

#include "engine/Platform.h"
#include "tools/content_check/Problem.h"
#include "tools/content_check/ResourceRoot.h"

namespace content_check {

// Every story file in `folder` (relative to the root); files that cannot be read are reported
// by the story check, not here.
void CheckStoryTextFit(const ResourceRoot& root, const std::string& folder, engine::ITextMetrics& metrics,
                       Problems& problems);

}  // namespace content_check
