// A diary file, read by the content validator's diary check from a pack folder.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "tools/content_check/DiaryCheck.h"

namespace {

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
    std::ofstream(PackFolder() / "TextAsset/Diary.json", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    content_check::Problems problems;
    content_check::CheckDiary(content_check::ResourceRoot(PackFolder()), "TextAsset/Diary.json", problems);
    return 0;
}
