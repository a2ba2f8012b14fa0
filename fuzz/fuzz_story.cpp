// A story file: the streaming reader either fills the lines or names what is wrong, never more.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/story/StoryFileReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<game::StoryData> lines;
    std::string error;
    if (game::ReadStoryFile(text, lines, error) == error.empty()) return 0;
    std::abort();  // success with an error, or failure without one
}
