// The whole content pack check: every file the game reads and every name they use.
#pragma once

#include <filesystem>

#include "tools/content_check/Problem.h"

namespace content_check {

// All problems of the content pack at `dir`, in a stable order; empty when it is clean.
Problems ContentCheck(const std::filesystem::path& dir);

}  // namespace content_check
