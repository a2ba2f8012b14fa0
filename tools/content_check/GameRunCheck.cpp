#include "tools/content_check/GameRunCheck.h"

#include <set>
#include <string>

#include "game/GameApp.h"
#include "game/SceneNames.h"
#include "platform/headless/HeadlessApp.h"
#include "platform/prefs/MemoryPrefs.h"

namespace content_check {

namespace {

constexpr int kFramesPerScene = 360;  // six seconds: past every scene's first fades and loads

}  // namespace

void CheckGameRun(const std::filesystem::path& dir, Problems& problems) {
    std::set<std::string> reported;  // a settings line comes back with every scene: once is enough
    for (const char* scene : game::kAllScenes) {
        platform::MemoryPrefs prefs;
        headless::HeadlessApp app(dir, prefs);
        game::StartGame(app.runtime(), scene);
        app.RunFrames(kFramesPerScene);
        for (const auto& line : app.logLines())
            if (line.level == engine::LogLevel::Error && reported.insert(line.text).second)
                problems.push_back({"game", std::string("scene ") + scene, line.text});
    }
}

}  // namespace content_check
