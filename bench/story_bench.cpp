// Building the story catalogue as the game does when its story manager starts: 24 episode files of
// 40 full lines each, read from a content folder and parsed into the catalogue.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Runtime.h"
#include "game/story/StoryManager.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/prefs/MemoryPrefs.h"
#include "tests/support/TempDirectory.h"

namespace {

constexpr int kEpisodes = 24;
constexpr int kLinesPerEpisode = 40;

std::string EpisodeText(int episode) {
    auto lines = nlohmann::json::array();
    for (int i = 0; i < kLinesPerEpisode; ++i) {
        const bool opening = i == 0;
        lines.push_back({{"Chapter", "第" + std::to_string(episode / 6 + 1) + "章"},
                         {"BGM", opening ? "bgm_01,amb_rain" : "n"},
                         {"SE", i % 7 == 3 ? "se_door" : "n"},
                         {"picture", "n"},
                         {"background", i % 10 == 0 ? "living_room" : "n"},
                         {"action", 0},
                         {"name", i % 3 == 0 ? "@" : i % 3 == 1 ? "#" : "小雨"},
                         {"text", "@和#一起在窗邊看著外面的雨，第" + std::to_string(i) + "句話慢慢地打出來。"},
                         {"time", opening ? "2016年4月2日　晴" : "n"},
                         {"year", opening ? "2016年" : "n"},
                         {"month", opening ? "4月" : "n"},
                         {"day", opening ? "2日" : "n"}});
    }
    // One line object per text line, as the content pack writes its story files.
    std::string text = "[\n";
    // JSON allows no comma after the last element, so the last line gets only a newline.
    for (size_t i = 0; i < lines.size(); ++i) text += "  " + lines[i].dump() + (i + 1 < lines.size() ? ",\n" : "\n");
    return text + "]\n";
}

// A content folder holding the catalogue's files, removed afterwards.
class StoryContent {
public:
    // Numbers are padded to two digits, from Story_00.json to Story_23.json.
    StoryContent() {
        const auto folder = root_ / "TextAsset/Story/Main";
        std::filesystem::create_directories(folder);
        for (int episode = 0; episode < kEpisodes; ++episode) {
            const std::string name = (episode < 10 ? "Story_0" : "Story_") + std::to_string(episode) + ".json";
            // The stream is a temporary, so the file is written out and closed before the next one
            // starts.
            std::ofstream(folder / name) << EpisodeText(episode);
        }
    }
    const std::filesystem::path& root() const { return root_.path(); }

private:
    testing_support::TempDirectory root_;
};

// The files are written before the timed loop, so only clearing, reading and parsing are measured.
// The content folder is declared first and so outlives the runtime that reads from it.
void BM_StoryCatalogueSetData(benchmark::State& state) {
    StoryContent content;
    platform::prefs::MemoryPrefs prefs;
    platform::headless::HeadlessPlatform backend;
    engine::Runtime runtime({prefs, backend, backend, backend, backend, backend}, content.root());
    auto& manager = runtime.CreateObject("StoryManager").AddComponent<game::StoryManager>();
    for (auto _ : state) {
        // Each pass starts from an empty list, so episodes of an earlier pass cannot count towards
        // the check below.
        manager.ChapterStory_List.clear();
        manager.SetData("Main");
        benchmark::DoNotOptimize(manager.ChapterStory_List.back().StoryData_List.data());
    }
    // A catalogue that is too short would give a flattering time, so the result is reported as an
    // error instead.
    if (manager.ChapterStory_List.size() != kEpisodes ||
        manager.ChapterStory_List.back().StoryData_List.size() != kLinesPerEpisode)
        state.SkipWithError("the catalogue was not built in full");
}
BENCHMARK(BM_StoryCatalogueSetData)->Unit(benchmark::kMillisecond);

}  // namespace
