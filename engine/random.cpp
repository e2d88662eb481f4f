/*
 * Scales single 32-bit engine draws to a float or integer range.
 */
#include "engine/random.hpp"

namespace engine {

float Random::range(float min, float max) {
    // 2^32 - 1 as the divisor makes both ends reachable.
    const double unit = static_cast<double>(engine_()) / 4294967295.0;
    return static_cast<float>(static_cast<double>(min) + (static_cast<double>(max) - min) * unit);
}

int Random::range(int min, int maxExclusive) {
    // An empty range takes no draw, so the sequence stays put.
    if (maxExclusive <= min) return min;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
    // Draw 2^31 with span 6 gives 3.
    return static_cast<int>(min + static_cast<int64_t>((static_cast<uint64_t>(engine_()) * span) >> 32));
}

}  // namespace engine
