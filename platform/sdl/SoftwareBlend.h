// Blending straight into the pixels of the software renderer's 32-bit target, to the same pixels
// as SDL's own blending, only faster (eight channels at a time). A colour blended at alpha a
// gives each channel d * (255 - a) / 255 + c * a / 255 (alpha: d * (255 - a) / 255 + a), each
// quotient rounded down, as SDL's blend fill does; a shade keeps each colour channel times
// keep / 255 and leaves alpha, as SDL's modulation of an opaque picture does.
#pragma once

#include <SDL.h>

namespace platform::sdl {

// True for a surface these functions can write: 32 bits a pixel, alpha in the top byte.
bool CanBlendInto(const SDL_Surface& surface);

// The pixels SDL's renderer fills for a rectangle: the position and size cut to whole pixels,
// at least one pixel a side, within the clip.
bool FilledPixels(const SDL_FRect& rect, const SDL_Rect& clip, SDL_Rect& pixels);

void BlendColour(SDL_Surface& surface, const SDL_Rect& area, SDL_Color colour);
// Blends `part` of a 32-bit picture with alpha in the top byte onto the surface with its top left
// at `at`, within `clip`, faded by `alpha`: SDL's pixels for such a picture drawn unscaled and
// untinted. Unfaded, each colour channel is s * a / 256 + d * (255 - a) / 256 and alpha
// a * 255 / 256 + d * (255 - a) / 256, each quotient rounded down, a clear pixel keeping the
// surface's and an opaque one replacing it; faded, SDL blends it.
void BlendPicture(SDL_Surface& surface, SDL_Point at, SDL_Surface& picture, const SDL_Rect& part, const SDL_Rect& clip,
                  Uint8 alpha);
void ShadePixels(SDL_Surface& surface, const SDL_Rect& area, Uint8 keep);

}  // namespace platform::sdl
