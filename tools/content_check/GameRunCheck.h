// What the game itself says about the pack: each scene is played for a few seconds on the
// headless backend, over a fresh in-memory store, and every error line the game logs is a
// problem; in the main scene every page and detail view is opened, over a store with everything
// unlocked. Each scene plays in a child process of its own, so a pack that crashes the game is
// reported as such (with the scene and page) instead of crashing the check. The settings the
// scenes read, the pictures, sounds and folders they load are checked by the very code that
// reads them.
#pragma once

#include <filesystem>

#include "tools/content_check/Problem.h"

namespace content_check {

void CheckGameRun(const std::filesystem::path& dir, Problems& problems);

}  // namespace content_check
