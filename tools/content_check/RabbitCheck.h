// The pet's animation file: a clip of frames for each of its eight animations, and a state for
// each, entered from any state by the trigger of its name.
#pragma once

#include "tools/content_check/Problem.h"
#include "tools/content_check/ResourceRoot.h"

namespace content_check {

inline constexpr const char* kRabbitAnimationFile = "Animation/Rabbit.json";

// Each clip needs a positive "fps", a "loop" flag and frames that name pictures of one size.
void CheckRabbitAnimation(const ResourceRoot& root, Problems& problems);

}  // namespace content_check
