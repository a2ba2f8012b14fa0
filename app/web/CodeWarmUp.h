// Plays the scenes whose first frames cost most on a copy of the game of its own (headless, with a
// store in memory). The browser compiles each function of the program the first time it runs,
// which made a scene's first build take up to twice as long as a warm one; run here first, the
// player's scene changes find them compiled. Nothing of the copy is drawn, heard or stored.
#pragma once

#include <filesystem>

namespace app::web {

void WarmUpCode(const std::filesystem::path& contentRoot);

}  // namespace app::web
