// bunnytap in the browser: the store the page loaded, the game on the web backend, and one
// frame per animation frame. The first frame is drawn at once, behind the page's start screen;
// the game runs on from the player's first tap (which also unlocks sound). Right after the first
// frame, in a task of its own, the program's code is warmed up (CodeWarmUp); a tap meanwhile is
// handled once that ends. The page downloads the content in two parts: the first holds what the
// splash, the title, the naming screen and the prologue need, and any other scene waits for the
// second while the current one goes on.
#include <emscripten/console.h>
#include <emscripten/emscripten.h>

#include <algorithm>
#include <memory>
#include <string>

#include "app/script/Dumps.h"
#include "app/script/ExitStatus.h"
#include "app/web/CodeWarmUp.h"
#include "game/GameApp.h"
#include "game/SceneNames.h"
#include "game/story/StoryManager.h"
#include "platform/web/IndexedDb.h"
#include "platform/web/JsBridge.h"
#include "platform/web/WebApp.h"
#include "platform/web/WebPrefs.h"
#include "platform/web/WebSaveFiles.h"

namespace {

constexpr const char* kContentRoot = "/content";
constexpr float kLongestFrame = 0.1f;  // a tab that was hidden resumes instead of jumping ahead

struct Game {
    engine::Log log;
    std::unique_ptr<platform::web::PrefsWriter> writer = platform::web::IndexedDbWriter();
    platform::web::WebPrefs prefs{*writer};
    std::unique_ptr<platform::web::WebApp> app;
    platform::web::WebSaveFiles saveFiles;
    double lastFrame = 0;
    int64_t frames = 0;
    std::string dump;  // the last answer of bt_web_dump_ui
};

Game* running = nullptr;

// Straight to the browser's console, a line a call (through stdio, each character is a call).
void PrintLine(engine::LogLevel level, const std::string& line) {
    if (level == engine::LogLevel::Error) emscripten_console_error(line.c_str());
    else emscripten_console_log(line.c_str());
}

bool ContentArrived(engine::Runtime& runtime, const std::string& scene) {
    if (bt_js_content_complete()) return true;
    if (scene == game::kSplashScene || scene == game::kTitleScene || scene == game::kNameScene) return true;
    if (scene != game::kStoryScene) return false;
    auto* stories = runtime.FindObjectOfType<game::StoryManager>();
    return stories && stories->Current_Story->StoryIndex == 0;
}

void WarmUp(void*) {
    if (!bt_js_started()) app::web::WarmUpCode(kContentRoot);
}

void Step(void* data) {
    Game& game = *static_cast<Game*>(data);
    double now = emscripten_get_now();
    float seconds = std::clamp(static_cast<float>((now - game.lastFrame) / 1000.0), 0.0f, kLongestFrame);
    game.lastFrame = now;
    if (game.frames > 0 && !bt_js_started()) return;
    game.app->Frame(game.frames == 0 ? 0.0f : seconds);
    bt_js_content_awaited(game.app->runtime().sceneLoadWaiting() ? 1 : 0);
    if (game.frames++ == 0) emscripten_async_call(WarmUp, nullptr, 0);  // once the first frame shows
}

}  // namespace

// The visible UI as the scripted runner's dump-ui prints it, for the page's tests.
extern "C" EMSCRIPTEN_KEEPALIVE const char* bt_web_dump_ui() {
    if (!running) return "{}";
    running->dump = script::UiJson(running->app->runtime()).dump();
    return running->dump.c_str();
}

int main() {
    auto* game = new Game();  // lives as long as the page
    running = game;
    game->log.AddHandler(PrintLine);
    game->prefs.Load(platform::web::IndexedDbEntries(), game->log);
    game->app = std::make_unique<platform::web::WebApp>(kContentRoot, game->prefs);
    game->app->runtime().log().AddHandler(PrintLine);
    game->app->runtime().wallClock().UseSystemClock();
    game->app->runtime().SetSaveFiles(&game->saveFiles);
    game->app->runtime().SetSceneGate(
        [&runtime = game->app->runtime()](const std::string& scene) { return ContentArrived(runtime, scene); });
    if (!game::StartGame(game->app->runtime())) return app::kExitFailure;
    game->lastFrame = emscripten_get_now();
    emscripten_set_main_loop_arg(Step, game, 0, 0);
    return app::kExitOk;
}
