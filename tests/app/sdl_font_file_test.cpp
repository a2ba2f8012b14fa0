// The font file's stream: whatever the seeks and the sizes of the reads, and wherever the kept
// blocks lie, it reads what the file holds there.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "AppTestSupport.h"
#include "platform/sdl/FontFile.h"

namespace {

std::string Pattern(size_t bytes) {
    std::string text(bytes, '\0');
    for (size_t i = 0; i < bytes; ++i) text[i] = static_cast<char>((i * 131 + i / 4096) % 251);
    return text;
}

TEST(FontFile, ReadsWhatTheFileHoldsAcrossBlocksAndUpToItsEnd) {
    app_test::TempDirectory folder;
    const std::string bytes = Pattern(300'000);  // more blocks than are kept
    app_test::WriteFile(folder / "font.bin", bytes);
    std::string error;
    SDL_RWops* file = platform::sdl::OpenFontFile(folder / "font.bin", error);
    ASSERT_TRUE(file) << error;
    EXPECT_EQ(SDL_RWsize(file), static_cast<Sint64>(bytes.size()));
    struct Read {
        Sint64 at;
        size_t bytes;
    };
    // Within a block, across one and several boundaries, the same places again after others, the end.
    for (const Read& read : {Read{10, 4}, Read{4090, 12}, Read{8190, 9000}, Read{200'000, 50}, Read{12, 3},
                             Read{4095, 1}, Read{299'990, 10}, Read{0, 300'000}}) {
        ASSERT_EQ(SDL_RWseek(file, read.at, RW_SEEK_SET), read.at);
        std::string got(read.bytes, '\0');
        ASSERT_EQ(SDL_RWread(file, got.data(), 1, read.bytes), read.bytes) << read.at;
        EXPECT_EQ(got, bytes.substr(static_cast<size_t>(read.at), read.bytes)) << read.at;
        EXPECT_EQ(SDL_RWtell(file), read.at + static_cast<Sint64>(read.bytes));
    }
    std::string tail(20, '\0');
    SDL_RWseek(file, -5, RW_SEEK_END);
    EXPECT_EQ(SDL_RWread(file, tail.data(), 1, 20), 5u) << "a read past the end gives what there is";
    EXPECT_EQ(tail.substr(0, 5), bytes.substr(bytes.size() - 5));
    EXPECT_EQ(SDL_RWread(file, tail.data(), 1, 20), 0u);
    EXPECT_LT(SDL_RWseek(file, -1, RW_SEEK_SET), 0);
    SDL_RWclose(file);

    EXPECT_FALSE(platform::sdl::OpenFontFile(folder / "missing.ttf", error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
