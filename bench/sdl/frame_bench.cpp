// Frames on the offscreen renderer, each moment of play beside its floor: a bare SDL program
// drawing the same visible pixels of the same draw list the way the game draws them, with all
// its work done beforehand. The floor draws only what shows (nothing under an opaque picture or
// rectangle over the whole canvas, no clear under it), copies opaque pictures and fills opaque
// rectangles without blending, keeps every picture already scaled to the size it is drawn at,
// every text already rendered, and blends translucent fills with SDL's own calls. Reported per
// frame; `--benchmark_repetitions=N` adds the min and the median of the runs.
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

#include "engine/CanvasSize.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "game/GameApp.h"
#include "game/SceneNames.h"
#include "game/album/PageControl.h"
#include "game/play/NumPool.h"
#include "game/progress/StoreKeys.h"
#include "platform/prefs/MemoryPrefs.h"
#include "platform/sdl/SdlApp.h"

namespace {

const engine::Vec2 kStoryTap{360, 300};  // above the dialogue box
constexpr int kAlbumPage = 1;              // of the page switcher
constexpr int kAlbumPictures = 48;

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// One floating number a frame, as fast tapping with turbo makes them: a second's worth (60) in flight.
class NumberRain : public engine::Component {
protected:
    void Update() override {
        auto* pool = runtime().FindObjectOfType<game::NumPool>();
        if (!pool) return;
        ++count_;
        pool->GetNum(1 + (count_ % 7) * 13, {-1.5f + static_cast<float>(count_ % 5) * 0.7f, -1.0f});
    }

private:
    int count_ = 0;
};

// The game on the offscreen backend, started in a scene.
class Game {
public:
    explicit Game(const std::string& scene) {
        for (int i = 0; i < kAlbumPictures; ++i) prefs_.SetInt(game::store_keys::PictureStatusKey(i), 1);  // an album to look at
        platform::sdl::SdlAppOptions options;
        options.window.offscreen = true;
        backend_ = platform::sdl::SdlApp::Open(options, std::filesystem::path(BUNNYTAP_SOURCE_DIR) / "content", prefs_, log_);
        if (!backend_ || !game::StartGame(backend_->runtime(), scene)) return;
        Frames(1);
        for (int i = 0; i < 600 && runtime().activeSceneName() != scene; ++i) Frames(1);
    }
    bool ready(const std::string& scene) { return backend_ && runtime().activeSceneName() == scene; }
    engine::Runtime& runtime() { return backend_->runtime(); }
    platform::sdl::SdlApp& backend() { return *backend_; }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) backend_->Frame(engine::kFixedFrameTime);
    }
    void Tap(engine::Vec2 point) {
        backend_->input().PointerDown(point);
        Frames(1);
        backend_->input().PointerUp(point);
        Frames(1);
    }
    // The scene from its start again.
    void Restart(const std::string& scene) {
        runtime().LoadScene(scene);
        Frames(3);
    }

private:
    platform::prefs::MemoryPrefs prefs_;
    engine::Log log_;
    std::unique_ptr<platform::sdl::SdlApp> backend_;
};

Uint8 Channel(float value) { return static_cast<Uint8>(std::lround(value * 255)); }

// Bare SDL painting a recorded draw list into the same renderer, everything prepared beforehand.
class FloorPainter {
public:
    FloorPainter(Game& game, const engine::DrawList& list) : renderer_(game.backend().window().renderer()) {
        auto& textures = game.backend().textures();
        const engine::Rect canvas{0, 0, engine::kCanvasSize.x, engine::kCanvasSize.y};
        size_t first = list.commands.size();
        while (first > 0 && !HidesCanvas(game, list.commands[first - 1], canvas)) --first;
        clear_ = first == 0;
        clearColor_ = list.clearColor;
        for (size_t i = first == 0 ? 0 : first - 1; i < list.commands.size(); ++i) {
            const engine::DrawCommand& command = list.commands[i];
            Step step{command, nullptr, nullptr};
            if (command.kind == engine::DrawCommand::Kind::Sprite) {
                step.texture = Prepared(textures.FileOf(command.texture), command, step.opaque);
                if (!step.texture) continue;
            } else if (command.kind == engine::DrawCommand::Kind::Text) {
                const auto& c = command.color;
                step.line = game.backend().text().Render(command.text, static_cast<int>(std::lround(command.fontSize)),
                                                         {Channel(c.r), Channel(c.g), Channel(c.b), 255});
                if (!step.line) continue;
            }
            steps_.push_back(step);
        }
    }
    ~FloorPainter() {
        for (SDL_Texture* texture : owned_) SDL_DestroyTexture(texture);
    }

    void Paint() {
        if (clear_) {
            SDL_SetRenderDrawColor(renderer_, Channel(clearColor_.r), Channel(clearColor_.g), Channel(clearColor_.b), 255);
            SDL_RenderClear(renderer_);
        }
        for (const Step& step : steps_) {
            const engine::DrawCommand& command = step.command;
            const auto& c = command.color;
            SDL_FRect target{command.rect.x, command.rect.y, command.rect.w, command.rect.h};
            if (command.kind == engine::DrawCommand::Kind::Sprite) {
                SDL_SetTextureColorMod(step.texture, Channel(c.r), Channel(c.g), Channel(c.b));
                SDL_SetTextureAlphaMod(step.texture, Channel(c.a));
                SDL_SetTextureBlendMode(step.texture,
                                        step.opaque && Channel(c.a) == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                SDL_RenderCopyExF(renderer_, step.texture, nullptr, &target, -command.rotation, nullptr,
                                  command.flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
            } else if (command.kind == engine::DrawCommand::Kind::Rect) {
                SDL_SetRenderDrawBlendMode(renderer_, Channel(c.a) == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                SDL_SetRenderDrawColor(renderer_, Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a));
                SDL_RenderFillRectF(renderer_, &target);
            } else {
                SDL_Rect box{static_cast<int>(target.x),
                             static_cast<int>(target.y + (target.h - static_cast<float>(step.line->height)) / 2),
                             step.line->width, step.line->height};
                SDL_SetTextureAlphaMod(step.line->texture, Channel(c.a));
                SDL_RenderCopy(renderer_, step.line->texture, nullptr, &box);
            }
        }
        SDL_RenderPresent(renderer_);
    }

private:
    struct Step {
        engine::DrawCommand command;
        SDL_Texture* texture;
        const platform::sdl::TextTexture* line;
        bool opaque = false;
    };

    static bool Covers(const engine::Rect& outer, const engine::Rect& inner) {
        return outer.x <= inner.x && outer.y <= inner.y && outer.x + outer.w >= inner.x + inner.w &&
               outer.y + outer.h >= inner.y + inner.h;
    }
    bool HidesCanvas(Game& game, const engine::DrawCommand& command, const engine::Rect& canvas) {
        if (command.kind == engine::DrawCommand::Kind::Text || command.rotation != 0 || Channel(command.color.a) < 255 ||
            !Covers(command.rect, canvas))
            return false;
        return command.kind == engine::DrawCommand::Kind::Rect || game.backend().textures().Get(command.texture).opaque;
    }
    // The picture in the renderer's layout, already at the size it is drawn at.
    SDL_Texture* Prepared(const std::filesystem::path& file, const engine::DrawCommand& command, bool& opaque) {
        SDL_Surface* decoded = IMG_Load(file.c_str());
        if (!decoded) return nullptr;
        opaque = decoded->format->Amask == 0 && !decoded->format->palette;
        SDL_Surface* converted =
            SDL_ConvertSurfaceFormat(decoded, opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(decoded);
        SDL_Texture* full = SDL_CreateTextureFromSurface(renderer_, converted);
        Uint32 format = converted->format->format;
        SDL_FreeSurface(converted);
        owned_.push_back(full);
        int width = static_cast<int>(command.rect.w);
        int height = static_cast<int>(command.rect.h);
        int w = 0;
        int h = 0;
        SDL_QueryTexture(full, nullptr, nullptr, &w, &h);
        bool whole = command.uv.x == 0 && command.uv.y == 0 && command.uv.w == 1 && command.uv.h == 1;
        if (!whole || command.rotation != 0 || width <= 0 || height <= 0 || (w == width && h == height)) return full;
        SDL_Texture* scaled = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, width, height);
        SDL_SetRenderTarget(renderer_, scaled);
        SDL_SetTextureBlendMode(full, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer_, full, nullptr, nullptr);
        SDL_SetRenderTarget(renderer_, nullptr);
        owned_.push_back(scaled);
        return scaled;
    }

    SDL_Renderer* renderer_;
    bool clear_ = true;
    engine::Color clearColor_;
    std::vector<Step> steps_;
    std::vector<SDL_Texture*> owned_;
};

// A moment of play: its scene, how to get there from a fresh start of the scene, and how many
// frames it lasts before it has to be set up again.
struct Moment {
    std::string scene;
    std::function<void(Game&)> setUp;
    int frames;
};

void OpenAlbum(Game& g) {
    if (auto* pages = g.runtime().FindObjectOfType<game::PageControl>()) pages->OpentPage(kAlbumPage);
    g.Frames(40);
}

const std::map<std::string, Moment>& Moments() {
    using game::kEndScene;
    using game::kMainScene;
    using game::kStoryScene;
    static const std::map<std::string, Moment> moments{
        {"DateCard", {kStoryScene, [](Game&) {}, 1 << 30}},
        {"DateCardFade", {kStoryScene, [](Game& g) { g.Tap(kStoryTap); }, 55}},
        {"BackgroundFade", {kStoryScene, [](Game& g) { g.Tap(kStoryTap); g.Frames(62); }, 45}},
        {"Typing", {kStoryScene, [](Game& g) { g.Tap(kStoryTap); g.Frames(120); g.Tap(kStoryTap); g.Tap(kStoryTap); }, 40}},
        {"Main", {kMainScene, [](Game& g) { g.Frames(120); }, 1 << 30}},
        {"Main60Numbers",
         {kMainScene,
          [](Game& g) {
              g.Frames(120);
              if (!g.runtime().FindObjectOfType<NumberRain>())
                  g.runtime().CreateObject("NumberRain").AddComponent<NumberRain>();
              g.Frames(70);
          },
          1 << 30}},
        {"AlbumPage", {kMainScene, [](Game& g) { g.Frames(120); OpenAlbum(g); }, 1 << 30}},
        {"Ending", {kEndScene, [](Game& g) { g.Frames(200); }, 600}},
    };
    return moments;
}

void Prepare(Game& game, const Moment& moment) {
    if (moment.scene != game::kMainScene) game.Restart(moment.scene);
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
