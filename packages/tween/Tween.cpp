/*
 * Turns an object between two sets of angles: play() resets the time and update() adds to it, both
 * setting the rotation through apply().
 */
#include "packages/tween/Tween.hpp"

#include <algorithm>

#include "engine/transform.hpp"
#include "engine/world.hpp"

namespace packages {

float Tween::progress() const {
    if (!played_) return 0.0f;
    return duration <= 0.0f ? 1.0f : std::clamp(elapsed_ / duration, 0.0f, 1.0f);
}

void Tween::play() {
    elapsed_ = 0.0f;
    played_ = true;
    playing_ = duration > 0.0f;
    apply();
}

void Tween::update() {
    if (!playing_) return;
    elapsed_ += world().deltaTime();
    // apply() still runs after this, with progress clamped to 1, so the rotation lands exactly on
    // the end angles.
    if (elapsed_ >= duration) playing_ = false;
    apply();
}

void Tween::apply() {
    transform().setLocalEulerAngles(glm::mix(fromEulerAngles, toEulerAngles, progress()));
}

}  // namespace packages
