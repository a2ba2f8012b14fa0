// The one source of random numbers: a Mersenne Twister with its own uniform mappings, so a seed
// gives the same draws with every standard library (desktop, browser). The runtime starts it with
// a fixed seed; the desktop program reseeds it freshly for play.
#pragma once

#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    static constexpr uint32_t kDefaultSeed = 5489u;

    void Seed(uint32_t seed) { engine_.seed(seed); }
    // An integer in minInclusive..maxExclusive - 1; minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // A float between the two bounds, both included (in either order).
    float Range(float minInclusive, float maxInclusive);
    // A seed for play, from the system's entropy source.
    static uint32_t FreshSeed();

private:
    std::mt19937 engine_{kDefaultSeed};
};

}  // namespace engine
