// Relative luminance of a pixel and the contrast ratio of two luminances, as the web's
// accessibility guidelines define them.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "platform/sdl/Screenshot.h"

namespace readability {

inline double Linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

inline double Luminance(double r, double g, double b) {
    return 0.2126 * Linear(r) + 0.7152 * Linear(g) + 0.0722 * Linear(b);
}

inline double Ratio(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

// `at` is the offset of the pixel's bytes.
inline double LuminanceAt(const platform::sdl::Pixels& pixels, size_t at) {
    return Luminance(pixels.rgb[at] / 255.0, pixels.rgb[at + 1] / 255.0, pixels.rgb[at + 2] / 255.0);
}

}  // namespace readability
