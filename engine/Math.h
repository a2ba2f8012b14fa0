// Small value types shared by the whole engine.
#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

// A float pair on which every operator works component by component: the product of two vectors
// scales each axis by its own factor, so (2, 3) * (4, 5) is (8, 15), not a dot product. Equality
// is exact, with no tolerance for rounding.
struct Vec2 {
    float x = 0;
    float y = 0;

    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    friend Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    friend bool operator==(Vec2 a, Vec2 b) = default;
};

// Red, green, blue, alpha, each 0..1.
struct Color {
    // The defaults are opaque white, which leaves the other colour unchanged in operator*.
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    friend Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    friend bool operator==(Color x, Color y) = default;
};

// Axis-aligned rectangle: top-left corner and size.
struct Rect {
    float x = 0;
    float y = 0;
    float w = 0;
    float h = 0;

    // All four edges count as inside, so rectangles 0..10 and 10..20 both contain x = 10. A
    // negative width or height contains nothing.
    bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
    Vec2 Center() const { return {x + w / 2, y + h / 2}; }
    friend bool operator==(Rect a, Rect b) = default;
};

inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
// t is clamped, so the result never overshoots: Lerp(10, 20, 1.5) gives 20. The other overloads
// inherit this.
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)}; }
inline Color Lerp(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

}  // namespace engine
