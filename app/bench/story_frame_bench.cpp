// Frames of the story scene on the offscreen renderer while its text is being typed: the whole
// frame (game, draw list, SDL software drawing, text cache) as a player's machine runs it.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <filesystem>

#include "game/GameApp.h"
#include "platform/prefs/MemoryPrefs.h"
#include "platform/sdl/SdlApp.h"

namespace {

constexpr int kFramesPerLine = 60;  // a tap every second: completes or advances the line being typed

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void Tap(sdl::SdlApp& backend) {
    backend.input().PointerDown({360, 640});
    backend.Frame(engine::kFixedFrameTime);
    backend.input().PointerUp({360, 640});
    backend.Frame(engine::kFixedFrameTime);
}

void BM_StoryFrameWhileTyping(benchmark::State& state) {
    platform::MemoryPrefs prefs;
    engine::Log log;
    sdl::SdlAppOptions options;
    options.window.offscreen = true;
    auto backend = sdl::SdlApp::Open(options, std::filesystem::path(BUNNYTAP_SOURCE_DIR) / "content", prefs, log);
    if (!backend) return state.SkipWithError("the offscreen backend did not open");
    engine::Runtime& runtime = backend->runtime();
    if (!game::StartGame(runtime, "Story")) return state.SkipWithError("no \"Story\" scene is registered");
    for (int i = 0; i < 600 && runtime.activeSceneName() != "Story"; ++i) backend->Frame(engine::kFixedFrameTime);
    if (runtime.activeSceneName() != "Story") return state.SkipWithError("the story scene did not start");
    backend->Frame(engine::kFixedFrameTime);
    Tap(*backend);  // past the date card
    int frame = 0;
    for (auto _ : state) {
        backend->Frame(engine::kFixedFrameTime);
        if (++frame % kFramesPerLine != 0) continue;
        state.PauseTiming();
        if (runtime.activeSceneName() != "Story") runtime.LoadScene("Story");
        Tap(*backend);
        state.ResumeTiming();
    }
    state.counters["peak_rss_MB"] = PeakMegabytes();
    state.counters["cached_text_textures"] = static_cast<double>(backend->text().cachedTextures());
}
BENCHMARK(BM_StoryFrameWhileTyping)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
