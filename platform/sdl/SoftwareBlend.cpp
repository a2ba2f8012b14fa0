/*
 * Blends colours, shades and pictures straight into rows of 32-bit pixels, four pixels at a step
 * where SSE2 is compiled in and one at a time for what is left of a row. A flat colour and a shade
 * both become a ChannelMap that MapPixels applies to an area, while an unfaded picture goes row by
 * row through BlendRow. BlendColour and ShadePixels do not clip, so their area has to lie within
 * the surface already. The SSE2 and the plain loops must agree to the last bit, because a pixel's
 * place in its row decides which of them handles it.
 */
#include "platform/sdl/SoftwareBlend.h"

#include <algorithm>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace platform::sdl {

namespace {

// A per-channel affine map on 32-bit pixels (bytes B G R A): each channel times its factor over
// 255, rounded down, plus its addend. t / 255 is (t + 1 + (t >> 8)) >> 8 for every product t of
// two bytes, which lets 16-bit lanes do it.
struct ChannelMap {
    Uint8 factor[4];  // B G R A
    Uint8 addend[4];
};

// Checked at the edges of a step: 254 gives 255 >> 8 = 0, 255 gives 256 >> 8 = 1, and the largest
// product, 65025, gives 65280 >> 8 = 255.
inline Uint32 Divide255(Uint32 t) { return (t + 1 + (t >> 8)) >> 8; }

void MapRow(Uint32* row, int count, const ChannelMap& map) {
    int x = 0;
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128();
    const __m128i one = _mm_set1_epi16(1);
    // _mm_set_epi16 takes the highest lane first, so the channels are listed from alpha down to
    // blue, twice over for the two pixels a register holds.
    const __m128i factors = _mm_set_epi16(map.factor[3], map.factor[2], map.factor[1], map.factor[0], map.factor[3],
                                          map.factor[2], map.factor[1], map.factor[0]);
    const __m128i addends = _mm_set_epi16(map.addend[3], map.addend[2], map.addend[1], map.addend[0], map.addend[3],
                                          map.addend[2], map.addend[1], map.addend[0]);
    // Nothing overflows a 16-bit lane: a product is at most 65025 and the sum before the last
    // shift at most 65280. The shifts have to be the logical ones, since such values have the top
    // bit set.
    auto apply = [&](__m128i channels) {
        __m128i t = _mm_mullo_epi16(channels, factors);
        __m128i q = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(t, one), _mm_srli_epi16(t, 8)), 8);
        return _mm_add_epi16(q, addends);
    };
    for (; x + 4 <= count; x += 4) {
        __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
        __m128i low = apply(_mm_unpacklo_epi8(pixels, zero));
        __m128i high = apply(_mm_unpackhi_epi8(pixels, zero));
        // A quotient plus its addend can reach 510; the saturating pack cuts it to 255, as
        // std::min does in the loop below.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), _mm_packus_epi16(low, high));
    }
#endif
    for (; x < count; ++x) {
        Uint32 p = row[x];
        Uint32 out = 0;
        for (int lane = 0; lane < 4; ++lane) {
            Uint32 channel = (p >> (8 * lane)) & 0xFF;
            out |= std::min<Uint32>(255, Divide255(channel * map.factor[lane]) + map.addend[lane]) << (8 * lane);
        }
        row[x] = out;
    }
}

void MapPixels(SDL_Surface& surface, const SDL_Rect& area, const ChannelMap& map) {
    // Rows are stepped by the pitch in bytes, which can be more than four times the width.
    for (int y = area.y; y < area.y + area.h; ++y)
        MapRow(reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface.pixels) + y * surface.pitch) + area.x, area.w, map);
}

// Source 200 at alpha 128 over target 100 gives (25600 >> 8) + (12700 >> 8) = 100 + 49 = 149. The
// two products together never pass 65025, so a channel cannot carry into the next one and needs no
// clamp.
Uint32 BlendPixel(Uint32 s, Uint32 d) {
    const Uint32 a = s >> 24;
    // Clear and opaque pixels need their own answers: dividing by 256 would turn a channel of 255
    // into 254 in either case.
    if (a == 0) return d;
    if (a == 255) return s;
    Uint32 out = 0;
    for (int lane = 0; lane < 4; ++lane) {
        const Uint32 source = (s >> (8 * lane)) & 0xFF;
        const Uint32 target = (d >> (8 * lane)) & 0xFF;
        out |= (((source * (lane == 3 ? 255 : a)) >> 8) + ((target * (255 - a)) >> 8)) << (8 * lane);
    }
    return out;
}

void BlendRow(Uint32* row, const Uint32* picture, int count) {
    int x = 0;
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128();
    const __m128i full = _mm_set1_epi16(255);
    // Or-ing 255 into the alpha lanes makes the source's alpha be multiplied by 255 instead of by
    // itself, like the lane == 3 case in BlendPixel.
    const __m128i alphaLanes = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
    const __m128i opaque = _mm_set1_epi32(255);
    auto blend = [&](__m128i source, __m128i target) {  // two pixels in 16-bit lanes
        // Copies each pixel's alpha into all four of its lanes; the xor with 255 on the next line
        // then gives 255 - a.
        __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(source, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
        __m128i kept = _mm_srli_epi16(_mm_mullo_epi16(target, _mm_xor_si128(a, full)), 8);
        return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(source, _mm_or_si128(a, alphaLanes)), 8), kept);
    };
    for (; x + 4 <= count; x += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(picture + x));
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
        const __m128i alpha = _mm_srli_epi32(s, 24);
        const __m128i clear = _mm_cmpeq_epi32(alpha, zero);
        if (_mm_movemask_epi8(clear) == 0xFFFF) continue;  // most of a line of text
        const __m128i solid = _mm_cmpeq_epi32(alpha, opaque);
        if (_mm_movemask_epi8(solid) == 0xFFFF) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), s);
            continue;
        }
        __m128i mixed = _mm_packus_epi16(blend(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero)),
                                         blend(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero)));
        // In a mixed group the masks put back the untouched target under clear pixels and the
        // source for opaque ones, which the division by 256 would have darkened by one.
        mixed = _mm_or_si128(_mm_andnot_si128(_mm_or_si128(clear, solid), mixed),
                             _mm_or_si128(_mm_and_si128(clear, d), _mm_and_si128(solid, s)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), mixed);
    }
#endif
    for (; x < count; ++x) row[x] = BlendPixel(picture[x], row[x]);
}

}  // namespace

void BlendPicture(SDL_Surface& surface, SDL_Point at, SDL_Surface& picture, const SDL_Rect& part, const SDL_Rect& clip,
                  Uint8 alpha) {
    SDL_Rect placed{at.x, at.y, part.w, part.h};
    // The fade and the blend mode stay set on the picture afterwards. The unfaded path reads the
    // raw pixels, so neither affects it.
    if (alpha < 255) {
        SDL_SetSurfaceAlphaMod(&picture, alpha);
        SDL_SetSurfaceBlendMode(&picture, SDL_BLENDMODE_BLEND);
        SDL_SetClipRect(&surface, &clip);
        SDL_Rect from = part;
        SDL_BlitSurface(&picture, &from, &surface, &placed);
        SDL_SetClipRect(&surface, nullptr);
        return;
    }
    const SDL_Rect whole{0, 0, surface.w, surface.h};
    SDL_Rect within;
    SDL_Rect area;
    if (!SDL_IntersectRect(&clip, &whole, &within) || !SDL_IntersectRect(&placed, &within, &area)) return;
    for (int y = area.y; y < area.y + area.h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface.pixels) + y * surface.pitch) + area.x;
        // The source starts as far into the part as clipping moved the area: with at.x = -3 and
        // part.x = 10, area.x is 0 and reading starts at column 13. Only the target side is
        // clipped here, so the part must lie within the picture.
        const auto* source = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(picture.pixels) +
                                                             (part.y + y - at.y) * picture.pitch) +
                             part.x + area.x - at.x;
        BlendRow(row, source, area.w);
    }
}

bool CanBlendInto(const SDL_Surface& surface) {
    return surface.format->BytesPerPixel == 4 && surface.format->Amask == 0xFF000000 &&
           surface.format->Rmask == 0x00FF0000 && surface.format->Bmask == 0x000000FF;
}

bool FilledPixels(const SDL_FRect& rect, const SDL_Rect& clip, SDL_Rect& pixels) {
    // The casts cut towards zero: x 3.7 with width 0.4 fills column 3, one pixel wide.
    SDL_Rect whole{static_cast<int>(rect.x), static_cast<int>(rect.y), std::max(static_cast<int>(rect.w), 1),
                   std::max(static_cast<int>(rect.h), 1)};
    return SDL_IntersectRect(&whole, &clip, &pixels) == SDL_TRUE;
}

// Colour 200 at alpha 128 has the addend 100 and the factor 127, so a target of 100 becomes 49 +
// 100 = 149. At alpha 0 the factor is 255 and the addend 0, which leaves each pixel as it was.
void BlendColour(SDL_Surface& surface, const SDL_Rect& area, SDL_Color c) {
    const Uint8 keep = static_cast<Uint8>(255 - c.a);
    auto premultiplied = [&](Uint8 channel) { return static_cast<Uint8>(channel * c.a / 255); };
    MapPixels(surface, area, {{keep, keep, keep, keep}, {premultiplied(c.b), premultiplied(c.g), premultiplied(c.r), c.a}});
}

void ShadePixels(SDL_Surface& surface, const SDL_Rect& area, Uint8 keep) {
    MapPixels(surface, area, {{keep, keep, keep, 255}, {0, 0, 0, 0}});
}

}  // namespace platform::sdl
