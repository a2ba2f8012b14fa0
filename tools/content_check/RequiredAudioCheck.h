// The sounds and music tracks that the game itself plays by name.
#pragma once

#include "tools/content_check/Problem.h"
#include "tools/content_check/ResourceRoot.h"

namespace content_check {

void CheckRequiredAudio(const ResourceRoot& root, Problems& problems);

}  // namespace content_check
