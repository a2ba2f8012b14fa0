// Whole games on the offscreen renderer as the program plays them, on the SQLite store in a data
// folder of its own: the splash, naming, all 24 episodes, turbo videos, every album page (opened
// once all its pictures are unlocked), the ending and the next round's prologue, played by the
// same player as the whole-game test. Every frame's main-thread CPU time is measured; the run
// prints how many frames took over 8 ms and over 16.7 ms, the worst frames of each scene, and the
// peak resident memory.
// Usage: bunnytap_whole_game [--games N] [--budget MB] [--screenshots DIR [--every FRAMES]]
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "game/GameApp.h"
#include "game/album/PageControl.h"
#include "game/album/PicturePage.h"
#include "platform/prefs/PrefsLocation.h"
#include "platform/prefs/SqlitePrefs.h"
#include "platform/sdl/SdlApp.h"
#include "tests/game/playthrough_driver.h"
#include "tests/support/TempDirectory.h"

namespace {

constexpr int kAlbumPage = 1;  // of the page switcher
constexpr int kAlbumPageFrames = 30;

// The clock counts only the calling thread, so time spent waiting or in other threads is left out.
double ThreadCpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Linux gives ru_maxrss in kilobytes. It is the high-water mark of the whole process, so it never
// falls after a scene ends.
double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

struct Options {
    int games = 1;
    int budgetMegabytes = 0;  // 0: the settings' budget
    std::filesystem::path screenshots;
    int every = 600;
};

// An option without its value ends in the usage branch, just as an unknown one does. Text that is
// not a number reads as 0: the last line refuses that for games and every, while a budget of 0
// keeps the default.
bool ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        bool hasValue = i + 1 < argc;
        if (arg == "--games" && hasValue) {
            options.games = std::atoi(argv[++i]);
        } else if (arg == "--budget" && hasValue) {
            options.budgetMegabytes = std::atoi(argv[++i]);
        } else if (arg == "--screenshots" && hasValue) {
            options.screenshots = argv[++i];
        } else if (arg == "--every" && hasValue) {
            options.every = std::atoi(argv[++i]);
        } else {
            std::fprintf(stderr, "usage: %s [--games N] [--budget MB] [--screenshots DIR [--every FRAMES]]\n", argv[0]);
            return false;
        }
    }
    // Frame divides by every, so zero must not get through.
    return options.games > 0 && options.every > 0;
}

// The frame number starts at 1 and runs on across scenes. Screenshot names use the same number, so
// a slow frame can be matched to its picture.
struct FrameTime {
    double milliseconds;
    long frame;
};

// The offscreen game as the player drives it, timing every frame.
class OffscreenPlayer {
public:
    // Both arguments are kept as references and must outlive the player.
    OffscreenPlayer(platform::sdl::SdlApp& app, const Options& options) : app_(app), options_(options) {}

    engine::Runtime& runtime() { return app_.runtime(); }
    void Frame() {
        double start = ThreadCpuMilliseconds();
        app_.Frame(engine::kFixedFrameTime);
        // The scene is looked up after the frame has run, so the time goes to the scene active at
        // its end. The screenshot comes later and does not count in the frame's time.
        times_[runtime().activeSceneName()].push_back({ThreadCpuMilliseconds() - start, ++frames_});
        if (!options_.screenshots.empty() && frames_ % options_.every == 0) Screenshot();
    }
    // Press and release fall in separate frames, so the game gets a frame with the pointer held
    // down. Each tap therefore adds two frames to the count.
    void Tap(engine::Vec2 point) {
        app_.input().PointerDown(point);
        Frame();
        app_.input().PointerUp(point);
        Frame();
    }
    // False means that nothing was pressed and no frame was run. The canvases are synced before
    // the rectangle is read, because the tap goes to its centre.
    bool PressButton(engine::GameObject& object) {
        auto* renderer = object.GetComponent<engine::Renderer>();
        if (!renderer || !object.activeInHierarchy()) return false;
        engine::Canvas::SyncAll(runtime());
        Tap(renderer->CanvasRect(engine::View::Of(runtime())).Center());
        return true;
    }
    // This only queues input and runs no frame of its own.
    void Type(const std::string& text) { app_.input().Text(text); }

    long frames() const { return frames_; }
    const std::map<std::string, std::vector<FrameTime>>& times() const { return times_; }
    bool screenshotFailed() const { return screenshotFailed_; }

private:
    void Screenshot() {
        char name[32];
        // Seven digits keep the files in frame order when sorted by name: frame 600 becomes
        // frame-0000600.png. The run's limit of two million frames also fits in seven digits.
        std::snprintf(name, sizeof name, "frame-%07ld.png", frames_);
        std::string error;
        if (!app_.SaveScreenshot(options_.screenshots / name, error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            // A failed save does not stop the run; main turns it into the exit status after the
            // report.
            screenshotFailed_ = true;
        }
    }

    platform::sdl::SdlApp& app_;
    const Options& options_;
    long frames_ = 0;
    // Keyed by scene name, so the report lists scenes alphabetically and adds up all visits to a
    // scene.
    std::map<std::string, std::vector<FrameTime>> times_;
    bool screenshotFailed_ = false;
};

// Every page of both books, each shown for half a second, then the album closed.
bool TourAlbum(OffscreenPlayer& player) {
    auto* pages = player.runtime().FindObjectOfType<game::PageControl>();
    if (!pages) return false;
    pages->OpentPage(kAlbumPage);
    auto* album = player.runtime().FindObjectOfType<game::PicturePage>();
    if (!album) return false;
    for (auto [book, count] : {std::pair{0, game::PicturePage::kStoryPages}, {1, game::PicturePage::kAnimPages}}) {
        album->ChangeBook(book);
        for (int page = 0; page < count; ++page) {
            for (int i = 0; i < kAlbumPageFrames; ++i) player.Frame();
            album->Next();
        }
    }
    pages->ClosePage(kAlbumPage);
    // The driver takes over again only after these frames, which give the album time to close.
    for (int i = 0; i < kAlbumPageFrames; ++i) player.Frame();
    return true;
}

// Takes a copy to sort, so the caller's order is kept. The index is rounded down and capped at the
// last value: the median of 10 values is the sixth smallest, and the 99th percentile of 50 is the
// largest. The values must not be empty; this holds in Report because a scene enters the map with
// its first frame.
double Percentile(std::vector<double> values, double fraction) {
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, static_cast<size_t>(fraction * static_cast<double>(values.size())))];
}

void Report(const OffscreenPlayer& player) {
    long over8 = 0;
    long over16 = 0;
    std::printf("%-8s %8s %10s %10s %10s %8s %8s\n", "scene", "frames", "median ms", "p99 ms", "max ms", ">8 ms",
                ">16.7 ms");
    for (const auto& [scene, times] : player.times()) {
        std::vector<double> ms;
        for (const FrameTime& t : times) ms.push_back(t.milliseconds);
        // The two counts overlap: a frame of 20 ms is in both.
        long scene8 = std::count_if(ms.begin(), ms.end(), [](double v) { return v > 8.0; });
        long scene16 = std::count_if(ms.begin(), ms.end(), [](double v) { return v > 1000.0 / 60; });
        over8 += scene8;
        over16 += scene16;
        std::printf("%-8s %8zu %10.2f %10.2f %10.2f %8ld %8ld\n", scene.c_str(), ms.size(), Percentile(ms, 0.5),
                    Percentile(ms, 0.99), *std::max_element(ms.begin(), ms.end()), scene8, scene16);
        // Sorting a copy leaves the player's record in frame order.
        std::vector<FrameTime> worst = times;
        std::sort(worst.begin(), worst.end(), [](const FrameTime& a, const FrameTime& b) { return a.milliseconds > b.milliseconds; });
        std::printf("         worst:");
        for (size_t i = 0; i < std::min<size_t>(5, worst.size()); ++i)
            std::printf(" %.1f ms @%ld", worst[i].milliseconds, worst[i].frame);
        std::printf("\n");
    }
    std::printf("all      %8ld frames, %ld over 8 ms, %ld over 16.7 ms of main-thread CPU\n", player.frames(), over8, over16);
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) return 2;
    if (!options.screenshots.empty()) std::filesystem::create_directories(options.screenshots);
    // Declared before the store and the backend, so the folder is removed only after both are
    // gone.
    testing_support::TempDirectory data;
    engine::Log log;
    auto prefs = platform::prefs::SqlitePrefs::Open(platform::prefs::PrefsFileIn(data.path()), log);
    if (!prefs) return 1;
    platform::sdl::SdlAppOptions appOptions;
    appOptions.window.offscreen = true;
    auto backend = platform::sdl::SdlApp::Open(appOptions, std::filesystem::path(BUNNYTAP_SOURCE_DIR) / "content", *prefs, log);
    if (!backend || !game::StartGame(backend->runtime())) return 1;
    // The shift turns megabytes into bytes: 64 becomes 67,108,864.
    if (options.budgetMegabytes > 0)
        backend->runtime().resources().SetPictureBudget(static_cast<size_t>(options.budgetMegabytes) << 20);

    OffscreenPlayer player(*backend, options);
    playthrough::Driver driver(player);
    int mainScenes = 0;  // of this round
    int endings = 0;
    bool tourAlbum = false;
    bool nextRoundMain = false;
    // The callback only counts scenes and sets flags; the loop below runs the tour between steps,
    // as the tour plays frames itself. The 24th Main scene of a round asks for the tour, and a
    // Logo after an ending starts the count again. With one game, the first Main after End
    // finishes the loop.
    driver.onScene = [&](const std::string& scene) {
        if (scene == "Main" && ++mainScenes == 24) tourAlbum = true;
        if (scene == "End") ++endings;
        if (scene == "Logo" && endings > 0) mainScenes = 0;
        if (scene == "Main" && endings == options.games) nextRoundMain = true;
    };
    // Bounds a run that no longer makes progress, so it ends with an error naming the scene.
    constexpr long kMostFrames = 2'000'000;
    while (!nextRoundMain && player.frames() < kMostFrames) {
        driver.Step();
        if (tourAlbum) {
            // Cleared first, so each request gives one tour.
            tourAlbum = false;
            for (int i = 0; i < 60; ++i) player.Frame();  // the episode's end has settled
            if (!TourAlbum(player)) return 1;
        }
    }
    if (!nextRoundMain) {
        std::fprintf(stderr, "stuck in %s after %ld frames\n", backend->runtime().activeSceneName().c_str(), player.frames());
        return 1;
    }
    // These steps carry the run on into the next round, and their frames count in the report.
    for (int i = 0; i < 120; ++i) driver.Step();
    Report(player);
    std::printf("%d game(s): peak %.1f MB resident, %.1f MB of decoded pictures at the end, %zu decodes, %zu scalings, "
                "%zu lines of text rendered, %d videos\n",
                options.games, PeakMegabytes(), static_cast<double>(backend->textures().residentBytes()) / (1 << 20),
                backend->textures().decodeCount(), backend->textures().scaleCount(), backend->text().renderCount(),
                driver.videosWatched);
    return player.screenshotFailed() ? 1 : 0;
}
