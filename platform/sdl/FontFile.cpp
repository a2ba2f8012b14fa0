/*
 * Serves a font file to SDL through an SDL_RWops that keeps at most 32 blocks of 4096 bytes, 128
 * KiB, in memory. OpenFontFile ties a FontStream to the context, and the callbacks reach it
 * through StreamOf. Read copies from the blocks BlockAt supplies, while Seek only moves the
 * position. Close releases the descriptor, the stream and the context together, so the returned
 * context owns all three.
 */
#include "platform/sdl/FontFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>

namespace platform::sdl {

namespace {

constexpr Sint64 kBlockBytes = 4096;
constexpr size_t kBlocks = 32;

struct Block {
    Sint64 start = -1;  // -1: holds nothing
    Sint64 bytes = 0;
    uint64_t lastRead = 0;
    std::array<uint8_t, kBlockBytes> data;
};

struct FontStream {
    int descriptor = -1;
    Sint64 size = 0;
    Sint64 position = 0;
    uint64_t reads = 0;
    std::array<Block, kBlocks> blocks;

    // The block holding `start` (a multiple of the block size), read from the file unless kept;
    // nullptr when the file cannot be read there.
    const Block* BlockAt(Sint64 start) {
        ++reads;
        auto kept = std::find_if(blocks.begin(), blocks.end(), [&](const Block& block) { return block.start == start; });
        if (kept == blocks.end()) {
            // The least recently read block is replaced; unused blocks have lastRead 0 and so go
            // first.
            kept = std::min_element(blocks.begin(), blocks.end(), [](const Block& a, const Block& b) { return a.lastRead < b.lastRead; });
            // The label is dropped before pread overwrites the data, so a failed read cannot leave
            // the old start on changed bytes.
            kept->start = -1;
            const ssize_t got = pread(descriptor, kept->data.data(), static_cast<size_t>(kBlockBytes), start);
            if (got <= 0) return nullptr;
            kept->start = start;
            kept->bytes = got;
        }
        kept->lastRead = reads;
        return &*kept;
    }
};

FontStream& StreamOf(SDL_RWops* context) { return *static_cast<FontStream*>(context->hidden.unknown.data1); }

Sint64 SizeOf(SDL_RWops* context) { return StreamOf(context).size; }

Sint64 Seek(SDL_RWops* context, Sint64 offset, int whence) {
    FontStream& stream = StreamOf(context);
    const Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? stream.position : stream.size;
    // A rejected seek returns -1 and leaves the position alone. Seeking past the end is accepted,
    // and Read then returns 0.
    if (offset < -base) return SDL_SetError("Seek before the start of the font file");
    stream.position = base + offset;
    return stream.position;
}

size_t Read(SDL_RWops* context, void* into, size_t size, size_t count) {
    FontStream& stream = StreamOf(context);
    // Size 0 must leave here because the result is divided by it.
    if (size == 0 || stream.position >= stream.size) return 0;
    const Sint64 wanted = std::min(static_cast<Sint64>(size * count), stream.size - stream.position);
    auto* out = static_cast<uint8_t*>(into);
    Sint64 done = 0;
    while (done < wanted) {
        const Sint64 at = stream.position + done;
        // Position 5000 lies in the block starting at 4096, at byte 904, so at most 3192 bytes
        // come from it before the next block is needed.
        const Block* block = stream.BlockAt(at - at % kBlockBytes);
        // A block may hold fewer bytes than its full size; stopping where they end keeps stale
        // data out of the result.
        if (!block || at - block->start >= block->bytes) break;
        const Sint64 part = std::min(wanted - done, block->start + block->bytes - at);
        std::memcpy(out + done, block->data.data() + (at - block->start), static_cast<size_t>(part));
        done += part;
    }
    stream.position += done;
    // The position advances by bytes but the result counts whole items: 10 bytes read with size 4
    // return 2.
    return static_cast<size_t>(done) / size;
}

size_t Write(SDL_RWops*, const void*, size_t, size_t) { return 0; }

int Close(SDL_RWops* context) {
    FontStream* stream = &StreamOf(context);
    close(stream->descriptor);
    delete stream;
    SDL_FreeRW(context);
    return 0;
}

}  // namespace

SDL_RWops* OpenFontFile(const std::filesystem::path& file, std::string& error) {
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat status{};
    if (descriptor < 0 || fstat(descriptor, &status) != 0) {
        // The message is taken before close, which may change errno.
        error = std::strerror(errno);
        if (descriptor >= 0) close(descriptor);
        return nullptr;
    }
    SDL_RWops* context = SDL_AllocRW();
    if (!context) {
        error = SDL_GetError();
        close(descriptor);
        return nullptr;
    }
    auto* stream = new FontStream;
    stream->descriptor = descriptor;
    stream->size = status.st_size;
    context->size = SizeOf;
    context->seek = Seek;
    context->read = Read;
    context->write = Write;
    context->close = Close;
    context->type = SDL_RWOPS_UNKNOWN;
    context->hidden.unknown.data1 = stream;
    return context;
}

}  // namespace platform::sdl
