// The diary's dates and texts against the diary page, and the animation list's titles and
// descriptions against the animation detail view.
#pragma once

#include "engine/Platform.h"
#include "tools/content_check/Problem.h"
#include "tools/content_check/ResourceRoot.h"
#include "tools/content_check/SettingsCheck.h"

namespace content_check {

// Files that cannot be read are reported by the diary and list checks, not here.
void CheckAlbumTextFit(const ResourceRoot& root, const ContentLayout& layout, engine::ITextMetrics& metrics,
                       Problems& problems);

}  // namespace content_check
