// Every player-facing text of the pack against the box the game shows it in, measured with the
// given metrics; one problem per text that would run over.
#pragma once

#include "engine/Platform.h"
#include "tools/content_check/Problem.h"
#include "tools/content_check/ResourceRoot.h"
#include "tools/content_check/SettingsCheck.h"

namespace content_check {

void CheckTextFit(const ResourceRoot& root, const ContentLayout& layout, engine::ITextMetrics& metrics,
                  Problems& problems);

}  // namespace content_check
