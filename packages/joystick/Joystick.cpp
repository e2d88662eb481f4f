/*
 * Clamps both joystick values before storing them, testing for NaN first because std::clamp would
 * not turn it into 0.
 */
#include "packages/joystick/Joystick.hpp"

#include <algorithm>
#include <cmath>

namespace packages {

namespace {
float axis(float v) {
    return std::isnan(v) ? 0.0f : std::clamp(v, -1.0f, 1.0f);
}
}  // namespace

void Joystick::setInput(float horizontal, float vertical) {
    horizontal_ = axis(horizontal);
    vertical_ = axis(vertical);
}

}  // namespace packages
