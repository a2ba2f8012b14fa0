// Pixel buffers kept for reuse. The heap maps every block of pixels afresh and gives it back to
// the system when it is freed (SdlApp keeps big blocks off the heap), so each page of a new
// texture faults in while the main thread first writes it: some 900 faults for a full-canvas
// picture. With SDL's allocations routed here, freed blocks of a megabyte or more are kept, a few
// megabytes in all, and handed out again to an allocation of about their size; and the worker
// that decodes pictures ahead makes ready the block the picture's texture will take, writing its
// pages there instead of on the main thread.
#pragma once

#include <cstddef>

namespace platform::sdl::pixel_blocks {

// Routes SDL's allocations (SDL_image's and SDL_ttf's too) through the kept blocks. Call it
// before SDL allocates anything; calling it again does nothing.
void Install();

// Makes sure a block that holds `pixelBytes` is kept, its pages written, for the next
// allocation of that size; on the calling thread. Nothing happens unless installed, or for a
// block smaller than the ones kept.
void Prepare(size_t pixelBytes);

}  // namespace platform::sdl::pixel_blocks
