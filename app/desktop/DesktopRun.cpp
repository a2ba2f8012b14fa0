#include "app/GameRun.h"
#include "app/desktop/SdlTarget.h"
#include "app/script/ExitStatus.h"
#include "platform/sdl/FramePacer.h"
#include "platform/sdl/WindowFile.h"

namespace app {

namespace {

platform::sdl::SdlAppOptions BackendOptions(const GameRun& run, platform::sdl::WindowFile& windowFile) {
    const Options& options = run.options;
    platform::sdl::SdlAppOptions backend;
    backend.window.offscreen = options.offscreen;
    backend.window.fullscreen = options.fullscreen;
    if (options.window) {
        backend.window.width = options.window->width;
        backend.window.height = options.window->height;
    }
    if (!options.offscreen) backend.window.remembered = windowFile.Read(run.log);
    if (options.font) backend.font = platform::sdl::FontFace{options.font->file, options.font->index};
    backend.screenshotFolder = run.dataFolder;
    return backend;
}

// Until the window closes, --frames have run, or (offscreen) the last screenshot is taken.
void Play(const Options& options, platform::sdl::SdlApp& backend, SdlTarget& target) {
    platform::sdl::FramePacer pacer;
    while (!target.quitRequested()) {
        // Offscreen frames are as long as a scripted run's, so they come out the same every time.
        float seconds = options.offscreen ? engine::kFixedFrameTime : pacer.Wait(backend.targetFrameRate());
        target.Frame(seconds);
        if (options.frames > 0 && target.framesRun() >= options.frames) return;
        if (options.offscreen && options.frames == 0 && target.screenshotsDone()) return;
    }
}

}  // namespace

int RunDesktop(const GameRun& run) {
    platform::sdl::WindowFile windowFile(run.dataFolder);
    auto backend = platform::sdl::SdlApp::Open(BackendOptions(run, windowFile), run.options.content, run.prefs, run.log);
    if (!backend) return kExitFailure;
    // Play in the window gets a fresh seed and the real date; offscreen and scripted runs keep the fixed ones.
    if (!run.options.offscreen && !run.steps) {
        backend->runtime().random().Seed(engine::Random::FreshSeed());
        backend->runtime().wallClock().UseSystemClock();
    }
    if (!StartGame(run, backend->runtime())) return kExitUsage;
    SdlTarget target(*backend, run.options.screenshots, run.log);
    int status = kExitOk;
    if (run.steps)
        status = PlayScript(run, target);
    else
        Play(run.options, *backend, target);
    // The window opens where the player left it, next time.
    if (auto placement = backend->window().placement()) windowFile.Write(*placement, run.log);
    if (status != kExitOk) return status;
    return target.CheckScreenshots() ? kExitOk : kExitFailure;
}

}  // namespace app
