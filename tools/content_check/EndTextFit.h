// The ending timeline's captions against the ending's caption area; no file, nothing to check.
#pragma once

#include "engine/Platform.h"
#include "tools/content_check/Problem.h"
#include "tools/content_check/ResourceRoot.h"

namespace content_check {

void CheckEndTextFit(const ResourceRoot& root, engine::ITextMetrics& metrics, Problems& problems);

}  // namespace content_check
