// A frame of the main scene on the headless backend, as whole-game tests run thousands of them.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "game/GameApp.h"
#include "platform/headless/HeadlessApp.h"
#include "platform/prefs/MemoryPrefs.h"

namespace {

void BM_HeadlessMainFrame(benchmark::State& state) {
    platform::prefs::MemoryPrefs prefs;
    platform::headless::HeadlessApp app(std::filesystem::path(BUNNYTAP_SOURCE_DIR) / "content", prefs);
    if (!game::StartGame(app.runtime(), "Main") || !app.RunUntilScene("Main", 600))
        return state.SkipWithError("the main scene did not start");
    app.RunFrames(120);
    for (auto _ : state) app.Frame();
}
BENCHMARK(BM_HeadlessMainFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
