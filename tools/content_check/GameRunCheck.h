// What the game itself says about the pack: each scene is played for a few seconds on the
// headless backend, over a fresh in-memory store, and every error line the game logs is a
// problem; in the main scene every page and detail view is opened, over a store with everything
// unlocked. Each scene plays in a child process of its own, so a pack that crashes the game is
// reported as such (with the scene and page) instead of crashing the check. The settings the
// scenes read, the pictures, sounds and folders they load are checked by the very code that
// reads them.
#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

#include "tools/content_check/Problem.h"

namespace content_check {

// Called inside each scene's child as the scene starts (page empty) and before each page is
// opened; tests use it to stand for a game that crashes there.
using ChildProbe = std::function<void(std::string_view scene, std::string_view page)>;

void CheckGameRun(const std::filesystem::path& dir, Problems& problems, const ChildProbe& probe = {});

}  // namespace content_check
