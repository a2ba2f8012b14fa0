// A picture title list, read as the album and the story player read it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/album/PictureTitle.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Log log;
    const engine::TextAsset file{"PictureTitle_Story", std::string(reinterpret_cast<const char*>(data), size)};
    const auto list = game::ReadPictureTitles(file, log);
    if (!list.empty()) game::FindPictureIndex(list, list.back().title);
    return 0;
}
