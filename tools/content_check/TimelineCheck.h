// The ending's timeline: every clip readable, its pictures present, its caption done before the
// next clip cuts it off.
#pragma once

#include "tools/content_check/Problem.h"
#include "tools/content_check/ResourceRoot.h"

namespace content_check {

void CheckEndTimeline(const ResourceRoot& root, Problems& problems);

}  // namespace content_check
