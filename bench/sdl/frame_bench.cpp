// Frames on the offscreen renderer, each moment of play beside its floor: the same draw list
// painted by bare SDL calls (textures as IMG_LoadTexture makes them, text rendered once, every
// draw blended and nothing skipped), as a plain SDL program would draw the same pictures and
// text. Reported per frame; `--benchmark_repetitions=N` adds the min and the median of the runs.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>

#include "engine/ui/Canvas.h"
#include "game/GameApp.h"
#include "platform/prefs/MemoryPrefs.h"
#include "platform/sdl/SdlApp.h"

namespace {

const engine::Vec2 kStoryTap{360, 300};  // above the dialogue box

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// The game on the offscreen backend, started in a scene.
class Game {
public:
    explicit Game(const std::string& scene) {
        sdl::SdlAppOptions options;
        options.window.offscreen = true;
        backend_ = sdl::SdlApp::Open(options, std::filesystem::path(BUNNYTAP_SOURCE_DIR) / "content", prefs_, log_);
        if (!backend_ || !game::StartGame(backend_->runtime(), scene)) return;
        Frames(1);
        for (int i = 0; i < 600 && runtime().activeSceneName() != scene; ++i) Frames(1);
    }
    bool ready(const std::string& scene) { return backend_ && runtime().activeSceneName() == scene; }
    engine::Runtime& runtime() { return backend_->runtime(); }
    sdl::SdlApp& backend() { return *backend_; }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) backend_->Frame(engine::kFixedFrameTime);
    }
    void Tap(engine::Vec2 point) {
        backend_->input().PointerDown(point);
        Frames(1);
        backend_->input().PointerUp(point);
        Frames(1);
    }
    // The story from its first line, with the date card up.
    void RestartStory() {
        runtime().LoadScene("Story");
        Frames(3);
    }

private:
    platform::MemoryPrefs prefs_;
    engine::Log log_;
    std::unique_ptr<sdl::SdlApp> backend_;
};

Uint8 channel(float value) { return static_cast<Uint8>(std::lround(value * 255)); }

// Bare SDL painting a recorded draw list into the same renderer.
class FloorPainter {
public:
    FloorPainter(Game& game, engine::DrawList list) : renderer_(game.backend().window().renderer()), list_(std::move(list)) {
        auto& textures = game.backend().textures();
        for (const auto& command : list_.commands) {
            if (command.kind == engine::DrawCommand::Kind::Sprite && !pictures_.count(command.texture))
                pictures_[command.texture] = IMG_LoadTexture(renderer_, textures.FileOf(command.texture).c_str());
            if (command.kind == engine::DrawCommand::Kind::Text) {
                int size = static_cast<int>(std::lround(command.fontSize));
                const auto& c = command.color;
                texts_[&command] = game.backend().text().Render(command.text, size,
                                                                 {channel(c.r), channel(c.g), channel(c.b), 255});
            }
        }
    }
    ~FloorPainter() {
        for (auto& [id, texture] : pictures_)
            if (texture) SDL_DestroyTexture(texture);
    }

    void Paint() {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        for (const auto& command : list_.commands) {
            const auto& c = command.color;
            SDL_FRect target{command.rect.x, command.rect.y, command.rect.w, command.rect.h};
            if (command.kind == engine::DrawCommand::Kind::Sprite) {
                SDL_Texture* texture = pictures_[command.texture];
                if (!texture) continue;
                SDL_SetTextureColorMod(texture, channel(c.r), channel(c.g), channel(c.b));
                SDL_SetTextureAlphaMod(texture, channel(c.a));
                SDL_RenderCopyF(renderer_, texture, nullptr, &target);
            } else if (command.kind == engine::DrawCommand::Kind::Rect) {
                SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
                SDL_SetRenderDrawColor(renderer_, channel(c.r), channel(c.g), channel(c.b), channel(c.a));
                SDL_RenderFillRectF(renderer_, &target);
            } else if (const sdl::TextTexture* line = texts_[&command]) {
                SDL_Rect box{static_cast<int>(target.x), static_cast<int>(target.y), line->width, line->height};
                SDL_SetTextureAlphaMod(line->texture, channel(c.a));
                SDL_RenderCopy(renderer_, line->texture, nullptr, &box);
            }
        }
        SDL_RenderPresent(renderer_);
    }

private:
    SDL_Renderer* renderer_;
    engine::DrawList list_;
    std::map<engine::TextureId, SDL_Texture*> pictures_;
    std::map<const engine::DrawCommand*, const sdl::TextTexture*> texts_;
};

// A moment of play: how to get there from a fresh start of its scene, and how many frames it lasts
// before it has to be set up again.
struct Moment {
    std::string scene;
    std::function<void(Game&)> setUp;
    int frames;
};

const std::map<std::string, Moment>& Moments() {
    static const std::map<std::string, Moment> moments{
        {"DateCard", {"Story", [](Game&) {}, 1 << 30}},
        {"DateCardFade", {"Story", [](Game& g) { g.Tap(kStoryTap); }, 55}},
        {"BackgroundFade", {"Story", [](Game& g) { g.Tap(kStoryTap); g.Frames(62); }, 45}},
        {"Typing", {"Story", [](Game& g) { g.Tap(kStoryTap); g.Frames(120); g.Tap(kStoryTap); g.Tap(kStoryTap); }, 40}},
        {"Main", {"Main", [](Game& g) { g.Frames(120); }, 1 << 30}},
    };
    return moments;
}

void Prepare(Game& game, const Moment& moment) {
    if (moment.scene == "Story") game.RestartStory();
    moment.setUp(game);
}

void BM_Frame(benchmark::State& state, const std::string& name) {
    const Moment& moment = Moments().at(name);
    Game game(moment.scene);
    if (!game.ready(moment.scene)) return state.SkipWithError("the scene did not start");
    Prepare(game, moment);
    int frame = 0;
    for (auto _ : state) {
        game.Frames(1);
        if (++frame % moment.frames != 0) continue;
        state.PauseTiming();
        Prepare(game, moment);
        state.ResumeTiming();
    }
    state.counters["peak_rss_MB"] = PeakMegabytes();
}

void BM_Floor(benchmark::State& state, const std::string& name) {
    const Moment& moment = Moments().at(name);
    Game game(moment.scene);
    if (!game.ready(moment.scene)) return state.SkipWithError("the scene did not start");
    Prepare(game, moment);
    game.Frames(std::min(moment.frames / 2, 30));  // the middle of a fade
    FloorPainter floor(game, game.runtime().drawList());
    for (auto _ : state) floor.Paint();
}

double Min(const std::vector<double>& values) { return *std::min_element(values.begin(), values.end()); }

void Register() {
    for (const auto& [name, moment] : Moments()) {
        benchmark::RegisterBenchmark(("Frame/" + name).c_str(), BM_Frame, name)
            ->Unit(benchmark::kMillisecond)
            ->ComputeStatistics("min", Min);
        benchmark::RegisterBenchmark(("Floor/" + name).c_str(), BM_Floor, name)
            ->Unit(benchmark::kMillisecond)
            ->ComputeStatistics("min", Min);
    }
}

}  // namespace

int main(int argc, char** argv) {
    Register();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
