/*
 * Spends a stock of stamina on sprinting: presses and taps only record a wish, and the physics
 * step turns it into stamina used, the horse's sprint flag, the bar and the face. Disabling clears
 * both wish and sprint.
 */
#include "packages/animal_controller/SprintButton.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/world.hpp"

namespace packages {

void SprintButton::hold(bool held) {
    held_ = held && isActiveAndEnabled();
}

void SprintButton::tap() {
    if (isActiveAndEnabled()) burstLeft_ = burst;
}

void SprintButton::fixedUpdate() {
    const float step = world().deltaTime();
    // Taken at the first step, so stamina set after construction still counts as full.
    if (full_ < 0.0f) full_ = stamina;
    burstLeft_ = std::max(0.0f, burstLeft_ - step);
    const bool wants = (held_ || burstLeft_ > 0.0f) && stamina > 0.0f;
    if (wants) stamina = std::max(0.0f, stamina - step);
    if (HorseLocomotion* h = horse.get()) h->setSprint(wants);
    if (engine::Image* bar = staminaBar.get()) showOn(*bar, full_ > 0.0f ? stamina / full_ : 0.0f);
    if (engine::Image* picture = face.get()) picture->picture = wants ? pressedPicture : upPicture;
}

void SprintButton::showOn(engine::Image& bar, float share) {
    // The opacity must be read before the first pulse is written to it, or pulses would compound.
    if (barAlpha_ < 0.0f) barAlpha_ = bar.color.a;
    bar.fillAmount = share;
    // Nearly empty: the bar's opacity swings between a quarter and all of its own, in game time.
    float pulse = 1.0f;
    if (share > 0.0f && share < lowShare && pulseSeconds > 0.0f) {
        const double turns = world().time() / static_cast<double>(pulseSeconds);
        // With pulseSeconds 0.5 this is 1 at time 0, 0.25 at 0.25 and 1 again at 0.5.
        pulse = 0.625f + 0.375f * static_cast<float>(std::cos(2.0 * std::numbers::pi * turns));
    }
    bar.color.a = barAlpha_ * pulse;
}

void SprintButton::onDisable() {
    held_ = false;
    burstLeft_ = 0.0f;
    if (HorseLocomotion* h = horse.get()) h->setSprint(false);
    if (engine::Image* picture = face.get()) picture->picture = upPicture;
}

}  // namespace packages
