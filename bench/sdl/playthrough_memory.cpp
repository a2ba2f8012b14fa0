// Peak memory over every episode of the story on the offscreen renderer, each played to its
// end with a tap a second, then the album opened in the main scene and every page of both of
// its books shown for half a second: the budget for decoded pictures is what keeps it flat. Prints the peak resident memory and the pictures' memory at the end.
// Usage: bunnytap_playthrough_memory [PICTURE_BUDGET_MB] (default: the settings' budget).
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "game/GameApp.h"
#include "game/album/PageControl.h"
#include "game/album/PicturePage.h"
#include "game/story/StoryManager.h"
#include "platform/prefs/MemoryPrefs.h"
#include "platform/sdl/SdlApp.h"

namespace {

constexpr float kFrameTime = 1.0f / 60;
constexpr int kEpisodes = 24;
constexpr int kFramesPerEpisode = 60 * 60 * 5;
constexpr int kAlbumPage = 1;  // of the page switcher

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

}  // namespace

int main(int argc, char** argv) {
    platform::MemoryPrefs prefs;
    engine::Log log;
    sdl::SdlAppOptions options;
    options.window.offscreen = true;
    auto backend = sdl::SdlApp::Open(options, std::filesystem::path(BUNNYTAP_SOURCE_DIR) / "content", prefs, log);
    if (!backend) return 1;
    engine::Runtime& runtime = backend->runtime();
    if (!game::StartGame(runtime, "Main")) return 1;
    if (argc > 1) runtime.resources().SetPictureBudget(static_cast<size_t>(std::atoi(argv[1])) << 20);
    auto frame = [&] { backend->Frame(kFrameTime); };
    auto tap = [&] {
        backend->input().PointerDown({360, 300});
        frame();
        backend->input().PointerUp({360, 300});
        frame();
    };
    for (int i = 0; i < 600 && runtime.activeSceneName() != "Main"; ++i) frame();
    int frames = 0;
    for (int episode = 0; episode < kEpisodes; ++episode) {
        auto* story = runtime.FindObjectOfType<game::StoryManager>();
        if (!story) return 1;
        story->SetCurrentStory(episode, false);
        frame();
        for (int i = 0; i < kFramesPerEpisode && runtime.activeSceneName() == "Story"; i += 60) {
            tap();
            for (int f = 2; f < 60; ++f) frame();
            frames += 60;
        }
        if (runtime.activeSceneName() == "Story") {
            std::fprintf(stderr, "episode %d did not end\n", episode);
            return 1;
        }
    }
    for (int i = 0; i < 120; ++i) frame();
    auto* pages = runtime.FindObjectOfType<game::PageControl>();
    if (!pages) return 1;
    pages->OpentPage(kAlbumPage);
    auto* album = runtime.FindObjectOfType<game::PicturePage>();
    if (!album) return 1;
    int albumPages = 0;
    for (auto [book, count] : {std::pair{0, game::PicturePage::kStoryPages}, {1, game::PicturePage::kAnimPages}}) {
        album->ChangeBook(book);
        for (int page = 0; page < count; ++page, ++albumPages) {
            for (int i = 0; i < 30; ++i) frame();
            album->Next();
        }
    }
    std::printf("album: %d pages shown\n", albumPages);
    std::printf("%d episodes, %d frames: peak %.1f MB resident, %.1f MB of decoded pictures at the end, %zu decodes\n",
                kEpisodes, frames, PeakMegabytes(), static_cast<double>(backend->textures().residentBytes()) / (1 << 20),
                backend->textures().decodeCount());
    return 0;
}
