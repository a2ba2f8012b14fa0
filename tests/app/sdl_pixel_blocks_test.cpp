// Pixel buffers that SDL allocates: big freed blocks handed out again, a few megabytes kept at
// most, and blocks made ready on another thread with their pages already in memory.
#include <SDL.h>
#include <gtest/gtest.h>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/sdl/PixelBlocks.h"

namespace {

constexpr size_t kMegabyte = size_t{1} << 20;

enum class Pages { Unmapped, AllInMemory, NotAllInMemory };

Pages PagesOf(void* block, size_t bytes) {
    const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    const uintptr_t start = reinterpret_cast<uintptr_t>(block) & ~(page - 1);
    const size_t length = reinterpret_cast<uintptr_t>(block) + bytes - start;
    std::vector<unsigned char> resident((length + page - 1) / page);
    if (mincore(reinterpret_cast<void*>(start), length, resident.data()) != 0) return Pages::Unmapped;
    for (unsigned char flags : resident)
        if (!(flags & 1)) return Pages::NotAllInMemory;
    return Pages::AllInMemory;
}

// The heap as the game sets it up: big blocks are mappings of their own.
class PixelBlocks : public testing::Test {
protected:
    void SetUp() override {
        mallopt(M_MMAP_THRESHOLD, 128 * 1024);
        platform::sdl::pixel_blocks::Install();
    }
};

TEST_F(PixelBlocks, AFreedBlockServesTheNextAllocationOfItsSizeAndOneFullCanvasIsKeptAtMost) {
    void* freed = SDL_malloc(2 * kMegabyte);
    SDL_free(freed);
    void* smaller = SDL_malloc(kMegabyte + kMegabyte / 4);
    EXPECT_NE(smaller, freed) << "a block far bigger than asked for stays kept";
    void* again = SDL_malloc(2 * kMegabyte);
    EXPECT_EQ(again, freed);

    // Two full-canvas pictures' pixels freed: the first stays kept, the second goes back.
    constexpr size_t kCanvas = 720 * 1280 * 4;
    void* first = SDL_malloc(kCanvas);
    void* second = SDL_malloc(kCanvas);
    SDL_free(first);
    SDL_free(second);
    EXPECT_EQ(PagesOf(second, kCanvas), Pages::Unmapped);
    void* reused = SDL_malloc(kCanvas);
    EXPECT_EQ(reused, first);
    for (void* block : {smaller, again, reused}) std::free(block);  // past the kept blocks: none stay for the next test
}

TEST_F(PixelBlocks, ABlockMadeReadyHasItsPagesInMemoryBeforeItIsHandedOut) {
    constexpr size_t kPixels = 3 * kMegabyte;
    void* fresh = SDL_malloc(2 * kMegabyte);
    EXPECT_EQ(PagesOf(fresh, 2 * kMegabyte), Pages::NotAllInMemory) << "a fresh mapping's pages come when written";
    SDL_free(fresh);
    platform::sdl::pixel_blocks::Prepare(kPixels);
    void* block = SDL_malloc(kPixels + 72);  // a surface's pixels and their alignment
    ASSERT_TRUE(block);
    EXPECT_EQ(PagesOf(block, kPixels), Pages::AllInMemory);
    std::free(block);
}

}  // namespace
