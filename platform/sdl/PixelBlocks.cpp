#include "platform/sdl/PixelBlocks.h"

#include <SDL.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <array>
#include <atomic>
#include <cstdlib>
#include <mutex>

namespace platform::sdl::pixel_blocks {

#if defined(__GLIBC__)

namespace {

constexpr size_t kLeastKeptBytes = size_t{1} << 20;
constexpr size_t kMostKeptBytes = size_t{4} << 20;  // a full-canvas picture
constexpr size_t kMostKeptBlocks = kMostKeptBytes / kLeastKeptBytes;
// A kept block serves an allocation at most this much smaller than itself.
constexpr size_t kMostUnusedBytes = size_t{64} << 10;
// What SDL allocates beyond a surface's pixels (their alignment), at most.
constexpr size_t kSurfacePadding = 256;
constexpr size_t kPageBytes = 4096;  // the smallest page: writing this often reaches every page

struct Block {
    void* memory;
    size_t bytes;  // usable
};

// Blocks kept, oldest first, in a fixed array: keeping one never allocates.
struct Pool {
    std::mutex mutex;
    std::array<Block, kMostKeptBlocks> blocks{};
    size_t count = 0;
    size_t bytes = 0;

    static bool Fits(const Block& block, size_t wanted) {
        return block.bytes >= wanted && block.bytes - wanted <= kMostUnusedBytes;
    }
    // The index of a block that fits `wanted` bytes; count when none does.
    size_t Find(size_t wanted) const {
        size_t i = 0;
        while (i < count && !Fits(blocks[i], wanted)) ++i;
        return i;
    }
    void* TakeAt(size_t i) {
        void* memory = blocks[i].memory;
        bytes -= blocks[i].bytes;
        std::move(blocks.begin() + static_cast<std::ptrdiff_t>(i) + 1, blocks.begin() + static_cast<std::ptrdiff_t>(count),
                  blocks.begin() + static_cast<std::ptrdiff_t>(i));
        --count;
        return memory;
    }
};

Pool pool;
std::atomic<bool> installed = false;

// Keeps the block if it fits under the cap, making room for it first when told to (the oldest
// blocks go back to the system); otherwise it goes back itself.
void Keep(Block block, bool makeRoom) {
    std::array<void*, kMostKeptBlocks + 1> released{};
    size_t releasedCount = 0;
    {
        std::lock_guard lock(pool.mutex);
        while (makeRoom && pool.count > 0 && pool.bytes + block.bytes > kMostKeptBytes) released[releasedCount++] = pool.TakeAt(0);
        if (pool.count < pool.blocks.size() && pool.bytes + block.bytes <= kMostKeptBytes) {
            pool.blocks[pool.count++] = block;
            pool.bytes += block.bytes;
        } else {
            released[releasedCount++] = block.memory;
        }
    }
    for (size_t i = 0; i < releasedCount; ++i) std::free(released[i]);  // unmapping takes a while: not under the lock
}

void* Allocate(size_t bytes) {
    if (bytes >= kLeastKeptBytes) {
        std::lock_guard lock(pool.mutex);
        size_t i = pool.Find(bytes);
        if (i < pool.count) return pool.TakeAt(i);
    }
    return std::malloc(bytes);
}

void* AllocateZeroed(size_t count, size_t size) { return std::calloc(count, size); }

void* Reallocate(void* memory, size_t bytes) { return std::realloc(memory, bytes); }

void Free(void* memory) {
    if (!memory) return;
    size_t bytes = malloc_usable_size(memory);
    if (bytes >= kLeastKeptBytes)
        Keep({memory, bytes}, false);  // a block made ready stays for the texture it is for
    else
        std::free(memory);
}

}  // namespace

void Install() {
    if (installed.exchange(true)) return;
    SDL_SetMemoryFunctions(Allocate, AllocateZeroed, Reallocate, Free);
}

void Prepare(size_t pixelBytes) {
    if (!installed || pixelBytes < kLeastKeptBytes) return;
    const size_t wanted = pixelBytes + kSurfacePadding;
    {
        std::lock_guard lock(pool.mutex);
        if (pool.Find(wanted) < pool.count) return;
    }
    void* memory = std::malloc(wanted);
    if (!memory) return;
    // Each page written, so that it faults in here (a zeroing memset may become calloc, which
    // writes nothing to fresh pages).
    auto* bytes = static_cast<volatile unsigned char*>(memory);
    for (size_t offset = 0; offset < wanted; offset += kPageBytes) bytes[offset] = 0;
    Keep({memory, malloc_usable_size(memory)}, true);
}

#else

void Install() {}
void Prepare(size_t) {}

#endif

}  // namespace platform::sdl::pixel_blocks
