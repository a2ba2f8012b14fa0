#include "app/web/CodeWarmUp.h"

#include "game/GameApp.h"
#include "game/SceneNames.h"
#include "platform/headless/HeadlessApp.h"
#include "platform/prefs/MemoryPrefs.h"

namespace app::web {

namespace {

// Each scene's build, its components' first Start and their first Updates.
constexpr int kFramesAScene = 3;

}  // namespace

void WarmUpCode(const std::filesystem::path& contentRoot) {
    platform::prefs::MemoryPrefs prefs;
    platform::headless::HeadlessApp copy(contentRoot, prefs);
    game::StartGame(copy.runtime(), game::kMainScene);
    copy.RunFrames(kFramesAScene);
    copy.runtime().LoadScene(game::kStoryScene);
    copy.RunFrames(kFramesAScene);
}

}  // namespace app::web
