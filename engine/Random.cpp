#include "engine/Random.h"

namespace engine {

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Rejection keeps every value equally likely: draws past the last whole multiple of span
    // are thrown away.
    const uint64_t limit = (uint64_t{1} << 32) - ((uint64_t{1} << 32) % span);
    uint64_t draw = engine_();
    while (draw >= limit) draw = engine_();
    return static_cast<int>(minInclusive + static_cast<int64_t>(draw % span));
}

float Random::Range(float minInclusive, float maxInclusive) {
    const double unit = static_cast<double>(engine_()) / 4294967295.0;  // 0..1, both included
    return static_cast<float>(minInclusive + (static_cast<double>(maxInclusive) - minInclusive) * unit);
}

uint32_t Random::FreshSeed() { return std::random_device{}(); }

}  // namespace engine
