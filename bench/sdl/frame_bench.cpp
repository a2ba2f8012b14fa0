// Frames on the offscreen renderer, each moment of play beside its floor: a bare SDL program
// painting the same draw lists the game drew in that moment, frame by frame, with all its work
// done beforehand. The floor draws only what shows (nothing under an opaque picture or rectangle
// over the whole canvas, no clear under it, nothing fully transparent), copies opaque pictures and
// fills opaque rectangles without blending, keeps every picture already scaled to the size it is
// drawn at (and mirrored, when drawn mirrored), every text already rendered, and blends
// translucent fills and grey shades straight into the target's pixels. The game and the floor
// play the same frames in turns and are reported side by side: main-thread CPU time a frame
// (game_ms, floor_ms) and their ratio (x_floor); `--benchmark_repetitions=N` adds the median.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <time.h>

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
#include "platform/sdl/SoftwareBlend.h"

namespace {

const engine::Vec2 kStoryTap{360, 300};  // above the dialogue box
constexpr int kAlbumPage = 1;              // of the page switcher
constexpr int kAlbumPictures = 48;
constexpr int kTurnFrames = 20;            // frames the game and the floor play in turn

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// One floating number a frame, as fast tapping with turbo makes them (the pool keeps at most
// NumPool::kMostInFlight in flight), handed out the way a tap hands them out.
class NumberRain : public engine::Component {
protected:
    void Start() override { pool_ = runtime().FindObjectOfType<game::NumPool>(); }
    void Update() override {
        if (!pool_) return;
        ++count_;
        pool_->GetNum(1 + (count_ % 7) * 13, {-1.5f + static_cast<float>(count_ % 5) * 0.7f, -1.0f});
    }

private:
    game::NumPool* pool_ = nullptr;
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

bool Covers(const engine::Rect& outer, const engine::Rect& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && outer.x + outer.w >= inner.x + inner.w &&
           outer.y + outer.h >= inner.y + inner.h;
}

bool Whole(const engine::Rect& uv) { return uv.x == 0 && uv.y == 0 && uv.w == 1 && uv.h == 1; }

// Bare SDL painting draw lists the game drew into the same renderer, everything prepared
// beforehand: each picture decoded, scaled to the size it is drawn at and mirrored when drawn
// mirrored, each text line rendered. Translucent fills and grey shades of opaque pictures go
// straight into the target's pixels, the fastest way there is to blend them.
class FloorPainter {
public:
    struct Frame;

    explicit FloorPainter(Game& game)
        : game_(game),
          renderer_(game.backend().window().renderer()),
          target_(game.backend().window().surface()),
          text_(renderer_) {
        std::string error;
        if (const auto& face = game.backend().text().face()) text_.SetFace(*face, error);
    }
    ~FloorPainter() {
        for (auto& [key, picture] : pictures_) SDL_DestroyTexture(picture.texture);
    }

    // What painting a draw list takes, made once for each picture and text.
    Frame Prepare(const engine::DrawList& list);

    void Paint(const Frame& frame) {
        if (frame.clear) {
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer_, frame.clearColor.r, frame.clearColor.g, frame.clearColor.b, 255);
            SDL_RenderFillRect(renderer_, nullptr);
        }
        for (const Step& step : frame.steps) {
            const SDL_Color& c = step.color;
            switch (step.kind) {
                case Step::Kind::Picture:
                    SDL_SetTextureColorMod(step.texture, c.r, c.g, c.b);
                    SDL_SetTextureAlphaMod(step.texture, c.a);
                    SDL_SetTextureBlendMode(step.texture, step.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
                    if (step.rotation == 0) {
                        SDL_RenderCopyF(renderer_, step.texture, &step.source, &step.target);
                    } else {
                        SDL_RenderCopyExF(renderer_, step.texture, &step.source, &step.target, step.rotation, nullptr,
                                          step.flip);
                    }
                    break;
                case Step::Kind::Shade:
                    SDL_RenderFlush(renderer_);
                    platform::sdl::ShadePixels(*target_, step.pixels, step.keep);
                    break;
                case Step::Kind::Fill:
                    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
                    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
                    SDL_RenderFillRectF(renderer_, &step.target);
                    break;
                case Step::Kind::Blend:
                    SDL_RenderFlush(renderer_);
                    platform::sdl::BlendColour(*target_, step.pixels, c);
                    break;
                case Step::Kind::Text:
                    SDL_SetTextureAlphaMod(step.texture, c.a);
                    SDL_RenderCopy(renderer_, step.texture, &step.pixels, &step.box);
                    break;
            }
        }
        SDL_RenderPresent(renderer_);
    }

    struct Step {
        enum class Kind { Picture, Shade, Fill, Blend, Text };
        Kind kind = Kind::Fill;
        SDL_Texture* texture = nullptr;
        SDL_Rect source{};
        SDL_FRect target{};
        SDL_Rect pixels{};  // Shade, Blend: the pixels written; Text: the part of the line shown
        SDL_Rect box{};     // Text: where it goes
        SDL_Color color{};
        double rotation = 0;
        SDL_RendererFlip flip = SDL_FLIP_NONE;
        bool blend = false;
        Uint8 keep = 255;
    };
    struct Frame {
        bool clear = true;
        SDL_Color clearColor{};
        std::vector<Step> steps;
    };

private:
    struct Picture {
        SDL_Texture* texture = nullptr;
        bool opaque = false;
    };

    bool HidesCanvas(const engine::DrawCommand& command, const engine::Rect& canvas) {
        if (command.kind == engine::DrawCommand::Kind::Text || command.rotation != 0 || Channel(command.color.a) < 255 ||
            !Covers(command.rect, canvas))
            return false;
        return command.kind == engine::DrawCommand::Kind::Rect || game_.backend().textures().Get(command.texture).opaque;
    }

    // A picture step (and the shade after it, for a grey tint of an opaque picture).
    bool PrepareSprite(const engine::DrawCommand& command, Step& step, const SDL_Rect& clip, std::vector<Step>& steps) {
        const bool turned = command.rotation != 0;
        const bool scaled = Whole(command.uv) && !turned;
        const int width = scaled ? static_cast<int>(command.rect.w) : 0;
        const int height = scaled ? static_cast<int>(command.rect.h) : 0;
        const bool mirrored = command.flipX && !turned;
        Picture picture = Prepared(game_.backend().textures().FileOf(command.texture), width, height, mirrored);
        if (!picture.texture) return false;
        int w = 0;
        int h = 0;
        SDL_QueryTexture(picture.texture, nullptr, nullptr, &w, &h);
        const engine::Rect& uv = command.uv;
        step.kind = Step::Kind::Picture;
        step.texture = picture.texture;
        step.source = {static_cast<int>(std::lround(uv.x * static_cast<float>(w))),
                       static_cast<int>(std::lround(uv.y * static_cast<float>(h))),
                       static_cast<int>(std::lround(uv.w * static_cast<float>(w))),
                       static_cast<int>(std::lround(uv.h * static_cast<float>(h)))};
        step.rotation = -command.rotation;
        step.flip = command.flipX && turned ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
        const SDL_Color& c = step.color;
        const bool grey = picture.opaque && c.a == 255 && c.r < 255 && c.r == c.g && c.g == c.b && !turned;
        SDL_Rect pixels{static_cast<int>(step.target.x), static_cast<int>(step.target.y), static_cast<int>(step.target.w),
                        static_cast<int>(step.target.h)};
        if (grey && SDL_IntersectRect(&pixels, &clip, &pixels)) {
            Step shade;
            shade.kind = Step::Kind::Shade;
            shade.pixels = pixels;
            shade.keep = c.r;
            step.color = {255, 255, 255, 255};
            steps.push_back(step);
            step = shade;
            return true;
        }
        step.blend = !picture.opaque || c.a < 255;
        return true;
    }

    // The picture in the renderer's layout at width x height pixels (its own size for 0), mirrored
    // when asked; made once for each.
    Picture Prepared(const std::filesystem::path& file, int width, int height, bool mirrored) {
        const std::string key = file.string() + "|" + std::to_string(width) + "x" + std::to_string(height) + (mirrored ? "|m" : "");
        if (auto found = pictures_.find(key); found != pictures_.end()) return found->second;
        Picture picture = Made(file, width, height, mirrored);
        pictures_.emplace(key, picture);
        return picture;
    }
    Picture Made(const std::filesystem::path& file, int width, int height, bool mirrored) {
        Picture picture;
        SDL_Surface* decoded = IMG_Load(file.c_str());
        if (!decoded) return picture;
        picture.opaque = decoded->format->Amask == 0 && !decoded->format->palette;
        const Uint32 format = picture.opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888;
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(decoded, format, 0);
        SDL_FreeSurface(decoded);
        SDL_Texture* full = SDL_CreateTextureFromSurface(renderer_, converted);
        SDL_FreeSurface(converted);
        if (width <= 0 || height <= 0) SDL_QueryTexture(full, nullptr, nullptr, &width, &height);
        int w = 0;
        int h = 0;
        SDL_QueryTexture(full, nullptr, nullptr, &w, &h);
        if (w == width && h == height && !mirrored) {
            picture.texture = full;
            return picture;
        }
        picture.texture = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, width, height);
        SDL_SetRenderTarget(renderer_, picture.texture);
        SDL_SetTextureBlendMode(full, SDL_BLENDMODE_NONE);
        SDL_RenderCopyEx(renderer_, full, nullptr, nullptr, 0, nullptr, mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_DestroyTexture(full);
        return picture;
    }

    Game& game_;
    SDL_Renderer* renderer_;
    SDL_Surface* target_;
    platform::sdl::TextCache text_;  // its own lines, kept for good (it never ends a frame)
    std::map<std::string, Picture> pictures_;
};

FloorPainter::Frame FloorPainter::Prepare(const engine::DrawList& list) {
    const engine::Rect canvas{0, 0, engine::kCanvasSize.x, engine::kCanvasSize.y};
    const SDL_Rect clip{0, 0, static_cast<int>(canvas.w), static_cast<int>(canvas.h)};
    Frame frame;
    size_t first = list.commands.size();
    while (first > 0 && !HidesCanvas(list.commands[first - 1], canvas)) --first;
    frame.clear = first == 0;
    frame.clearColor = {Channel(list.clearColor.r), Channel(list.clearColor.g), Channel(list.clearColor.b), 255};
    for (size_t i = first == 0 ? 0 : first - 1; i < list.commands.size(); ++i) {
        const engine::DrawCommand& command = list.commands[i];
        const auto& c = command.color;
        Step step;
        step.color = {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
        step.target = {command.rect.x, command.rect.y, command.rect.w, command.rect.h};
        if (step.color.a == 0) continue;
        if (command.kind == engine::DrawCommand::Kind::Sprite) {
            if (!PrepareSprite(command, step, clip, frame.steps)) continue;
        } else if (command.kind == engine::DrawCommand::Kind::Rect) {
            if (step.color.a == 255) {
                step.kind = Step::Kind::Fill;
            } else {
                step.kind = Step::Kind::Blend;
                if (!platform::sdl::FilledPixels(step.target, clip, step.pixels)) continue;
            }
        } else {
            const auto* line = text_.Render(
                command.text, static_cast<int>(std::lround(command.fontSize)), {step.color.r, step.color.g, step.color.b, 255});
            if (!line) continue;
            step.kind = Step::Kind::Text;
            step.texture = line->texture;
            step.pixels = {0, 0, line->width, line->height};
            step.box = {static_cast<int>(std::lround(command.rect.x)),
                        static_cast<int>(std::lround(command.rect.y + (command.rect.h - static_cast<float>(line->height)) / 2)),
                        line->width, line->height};
        }
        frame.steps.push_back(step);
    }
    return frame;
}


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

double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The game's frames of a moment and the floor's painting of the same frames, measured in turns of
// kTurnFrames each, so both see the same load on a shared machine: the main thread's CPU time a
// frame of each and their ratio.
void BM_Frame(benchmark::State& state, const std::string& name) {
    const Moment& moment = Moments().at(name);
    Game game(moment.scene);
    if (!game.ready(moment.scene)) return state.SkipWithError("the scene did not start");
    Prepare(game, moment);
    FloorPainter floor(game);
    int position = 0;  // frames into the moment
    std::vector<engine::DrawList> lists;
    std::vector<FloorPainter::Frame> turn;
    double gameMs = 0;
    double floorMs = 0;
    for (auto _ : state) {
        lists.clear();
        for (int i = 0; i < kTurnFrames; ++i) {
            if (position++ == moment.frames) {
                state.PauseTiming();
                Prepare(game, moment);
                position = 1;
                state.ResumeTiming();
            }
            const double start = ThreadMilliseconds();
            game.Frames(1);
            gameMs += ThreadMilliseconds() - start;
            lists.push_back(game.runtime().drawList());
        }
        // The floor paints the same frames, prepared first.
        state.PauseTiming();
        turn.clear();
        for (const engine::DrawList& list : lists) turn.push_back(floor.Prepare(list));
        state.ResumeTiming();
        const double start = ThreadMilliseconds();
        for (const FloorPainter::Frame& frame : turn) floor.Paint(frame);
        floorMs += ThreadMilliseconds() - start;
    }
    const double frames = static_cast<double>(state.iterations()) * kTurnFrames;
    state.counters["game_ms"] = gameMs / frames;
    state.counters["floor_ms"] = floorMs / frames;
    state.counters["x_floor"] = gameMs / floorMs;
    state.counters["peak_rss_MB"] = PeakMegabytes();
}

double Min(const std::vector<double>& values) { return *std::min_element(values.begin(), values.end()); }

void Register() {
    for (const auto& [name, moment] : Moments())
        benchmark::RegisterBenchmark(("Frame/" + name).c_str(), BM_Frame, name)
            ->Unit(benchmark::kMillisecond)
            ->ComputeStatistics("min", Min);
}

}  // namespace

int main(int argc, char** argv) {
    Register();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
