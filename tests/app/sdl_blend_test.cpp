// Blending straight into the software target gives SDL's own pixels: every alpha of a colour
// fill over pixels of every value, fractional and clipped rectangles included.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "platform/sdl/SoftwareBlend.h"

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Paints the same random pixels twice, once through SDL's software renderer and once through the
// functions of SoftwareBlend.h, and demands that every pixel agrees to the bit. Each case makes a
// target, copies it before anything is drawn, and compares the two afterwards. Seeds are fixed, so
// a failing case comes back the same on the next run. One test checks the clipping of rectangles
// by itself, without blending.
Surface RandomPixels(int w, int h, unsigned seed, bool opaque) {
    Surface surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
    std::mt19937 random(seed);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Uint32 p = static_cast<Uint32>(random());
            if (opaque) p |= 0xFF000000;
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch)[x] = p;
        }
    return surface;
}

Surface Copy(const SDL_Surface& from) {
    // Converting to the surface's own format gives a separate surface with equal pixels. The cast
    // is needed because SDL takes a non-const pointer.
    return Surface(SDL_ConvertSurface(const_cast<SDL_Surface*>(&from), from.format, 0), SDL_FreeSurface);
}

bool SamePixels(const SDL_Surface& a, const SDL_Surface& b) {
    // Compares row by row and only w * 4 bytes of each, so padding at the end of a row can't make
    // equal pictures differ.
    for (int y = 0; y < a.h; ++y)
        if (std::memcmp(static_cast<const Uint8*>(a.pixels) + y * a.pitch, static_cast<const Uint8*>(b.pixels) + y * b.pitch,
                        static_cast<size_t>(a.w) * 4) != 0)
            return false;
    return true;
}

// SDL's software renderer filling the rectangle at the colour, blended.
void RendererFill(SDL_Surface& surface, const SDL_FRect& rect, const SDL_Rect& clip, SDL_Color c) {
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(&surface);
    SDL_RenderSetClipRect(renderer, &clip);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(renderer, &rect);
    // SDL queues drawing commands; flushing makes sure the fill is in the surface before it is
    // compared.
    SDL_RenderFlush(renderer);
    SDL_DestroyRenderer(renderer);
}

TEST(SoftwareBlend, ColourFillsMatchSdlsBlendForEveryAlpha) {
    constexpr int kSize = 37;  // not a multiple of the four pixels done at once
    const SDL_Rect clip{2, 1, 33, 34};
    // One rectangle reaches past the clip, one has fractional edges, and one is smaller than a
    // pixel but must still fill something.
    const SDL_FRect rects[] = {{0, 0, 40, 40}, {3.6f, 5.2f, 20.7f, 9.9f}, {30.5f, 30.5f, 0.4f, 0.4f}};
    std::mt19937 random(7);
    for (bool opaque : {true, false})
        for (int alpha = 1; alpha < 255; ++alpha)
            for (const SDL_FRect& rect : rects) {
                SDL_Color colour{static_cast<Uint8>(random()), static_cast<Uint8>(random()), static_cast<Uint8>(random()),
                                 static_cast<Uint8>(alpha)};
                if (alpha % 3 == 0) colour = {0, 0, 0, colour.a};  // the masks: black
                Surface expected = RandomPixels(kSize, kSize, static_cast<unsigned>(alpha), opaque);
                // The copy must be taken before RendererFill changes the original, or the colour
                // would be blended twice.
                Surface blended = Copy(*expected);
                RendererFill(*expected, rect, clip, colour);
                SDL_Rect pixels;
                ASSERT_TRUE(platform::sdl::FilledPixels(rect, clip, pixels));
                platform::sdl::BlendColour(*blended, pixels, colour);
                ASSERT_TRUE(SamePixels(*expected, *blended)) << "alpha " << alpha << " opaque " << opaque << " rect x "
                                                             << rect.x;
            }
}

TEST(SoftwareBlend, ARectangleOutsideTheClipFillsNothing) {
    SDL_Rect pixels;
    EXPECT_FALSE(platform::sdl::FilledPixels({50, 50, 10, 10}, {0, 0, 40, 40}, pixels));
    // Fractions of the position are cut off: 39.9 starts at row 39, and the clip's end at 40
    // leaves one row.
    ASSERT_TRUE(platform::sdl::FilledPixels({-5.5f, 39.9f, 10, 10}, {0, 0, 40, 40}, pixels));
    EXPECT_EQ(pixels.x, 0);
    EXPECT_EQ(pixels.w, 5);  // -5 to 5
    EXPECT_EQ(pixels.y, 39);
    EXPECT_EQ(pixels.h, 1);
}

// A picture with every alpha (a line of text: mostly clear and opaque pixels) drawn by SDL's
// renderer unscaled and blended, as it is and faded, over opaque and translucent targets, placed
// partly outside the clip and with a part of it only.
TEST(SoftwareBlend, PicturesMatchSdlsBlendedCopy) {
    constexpr int kSize = 41;
    const SDL_Rect clip{2, 1, 35, 37};
    Surface picture = RandomPixels(29, 23, 3, false);
    auto* pixels = static_cast<Uint32*>(picture->pixels);
    // Walking the picture as one run of pixels relies on its rows having no padding, that is, on a
    // pitch of exactly w * 4.
    for (int i = 0; i < picture->w * picture->h; ++i) {  // every alpha, and runs of clear and opaque
        // Runs of five pixels take turns: 0 to 4 are clear, 5 to 9 opaque, and 10 to 14 take their
        // own index as alpha, so pixel 12 gets 12.
        const int run = i / 5 % 3;
        pixels[i] = (pixels[i] & 0xFFFFFF) | static_cast<Uint32>(run == 0 ? 0 : run == 1 ? 255 : i % 256) << 24;
    }
    const SDL_Rect parts[] = {{0, 0, 29, 23}, {3, 2, 17, 9}};
    // The second place starts left of the clip. At the third, the whole picture would end at 54,
    // 53, past the clip's right edge at 37 and bottom edge at 38.
    const SDL_Point places[] = {{0, 0}, {-4, 20}, {25, 30}, {7, 3}};
    for (Uint8 alpha : {Uint8{255}, Uint8{200}, Uint8{37}})
        for (bool opaque : {true, false})
            for (const SDL_Rect& part : parts)
                for (SDL_Point at : places) {
                    // Adding 9 keeps the seed positive for the place at -4, which gets 5.
                    Surface expected = RandomPixels(kSize, kSize, static_cast<unsigned>(at.x + 9), opaque);
                    Surface blended = Copy(*expected);
                    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(expected.get());
                    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, picture.get());
                    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
                    SDL_SetTextureAlphaMod(texture, alpha);
                    SDL_RenderSetClipRect(renderer, &clip);
                    // The target has the part's own size, so SDL copies without scaling.
                    const SDL_Rect target{at.x, at.y, part.w, part.h};
                    SDL_RenderCopy(renderer, texture, &part, &target);
                    SDL_RenderFlush(renderer);
                    // The texture goes before its renderer, because destroying the renderer frees
                    // its textures as well.
                    SDL_DestroyTexture(texture);
                    SDL_DestroyRenderer(renderer);
                    platform::sdl::BlendPicture(*blended, at, *picture, part, clip, alpha);
                    EXPECT_TRUE(SamePixels(*expected, *blended)) << "alpha " << int{alpha} << " opaque " << opaque << " part "
                                                                 << part.x << " at " << at.x << "," << at.y;
                }
}

}  // namespace
