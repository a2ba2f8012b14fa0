// A diary file, read as the diary page reads it and by the content validator's diary check.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <vector>

#include "game/album/DiaryData.h"
#include "tools/content_check/DiaryCheck.h"

namespace {

// The folder is made on the first call and kept for the process. The process id in its name keeps
// fuzzers running side by side from overwriting each other's Diary.json.
const std::filesystem::path& PackFolder() {
    static const std::filesystem::path folder = [] {
        auto path = std::filesystem::temp_directory_path() / ("bunnytap-fuzz-diary-" + std::to_string(getpid()));
        std::filesystem::create_directories(path / "TextAsset");
        return path;
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<game::DiaryData> entries;
    std::string error;
    engine::ReadJsonArray(std::string_view(reinterpret_cast<const char*>(data), size), entries, error);
    // The unnamed stream closes at the end of this statement, so the whole file is on disk before
    // CheckDiary opens it; truncation drops what a longer earlier input left.
    std::ofstream(PackFolder() / "TextAsset/Diary.json", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    content_check::Problems problems;
    content_check::CheckDiary(content_check::ResourceRoot(PackFolder()), "TextAsset/Diary.json", problems);
    return 0;
}
