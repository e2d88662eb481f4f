#pragma once
// A horse's gallop as both front-ends know it: the drawn horse swings its legs, and the sound strikes
// its hooves, at the same points of a stride that follows the distance it has run.
#include <cmath>

namespace app {

inline constexpr float kStrideLength = 5.0f;      // world units run per gallop stride
inline constexpr float kWalkStrideLength = 2.0f;  // and per stride at the walk

// How far each leg leads the stride (the hind legs, then the front legs, each pair one side and then the
// other): the front pair half a stride after the hind pair, each pair a little apart (a gallop).
inline constexpr float kLegLead[4] = {0.0f, 0.12f, 0.5f, 0.62f};

// Where in a stride of that length a horse is that has run `distance`: 0..1.
inline float stridePhase(float distance, float strideLength) {
    const float p = distance / strideLength;
    return p - std::floor(p);
}
inline float gallopPhase(float distance) {
    return stridePhase(distance, kStrideLength);
}

// The point of the stride (0..1) at which a leg with that lead puts its hoof down: its swing is then
// furthest forward, and it stays down while it swings back.
constexpr float hoofDownPhase(float lead) {
    return lead <= 0.25f ? 0.25f - lead : 1.25f - lead;
}

}  // namespace app
