// The whole content pack check: every file the game reads and every name they use.
#pragma once

#include <filesystem>

#include "engine/Platform.h"
#include "tools/content_check/Problem.h"

namespace content_check {

// All problems of the content pack at `dir`, in a stable order; empty when it is clean. Texts are
// measured against their boxes with `metrics`.
Problems ContentCheck(const std::filesystem::path& dir, engine::ITextMetrics& metrics);

// As above, measuring texts with the headless backend's fixed advances.
Problems ContentCheck(const std::filesystem::path& dir);

}  // namespace content_check
