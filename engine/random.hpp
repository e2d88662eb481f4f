#pragma once
// The one seeded random source: the same seed gives the same draws on every machine.
#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    explicit Random(uint32_t seed = 1) : engine_(seed) {}
    void seed(uint32_t seed) { engine_.seed(seed); }

    float range(float min, float max);     // uniform in [min, max], both ends included
    int range(int min, int maxExclusive);  // uniform in [min, maxExclusive); min when the range is empty
    float value() { return range(0.0f, 1.0f); }  // uniform in [0, 1]

private:
    std::mt19937 engine_;  // its output sequence is fixed by the standard, unlike the distributions
};

}  // namespace engine
