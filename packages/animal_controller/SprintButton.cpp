#include "packages/animal_controller/SprintButton.hpp"

#include <algorithm>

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
    if (full_ < 0.0f) full_ = stamina;
    burstLeft_ = std::max(0.0f, burstLeft_ - step);
    const bool wants = (held_ || burstLeft_ > 0.0f) && stamina > 0.0f;
    if (wants) stamina = std::max(0.0f, stamina - step);
    if (HorseLocomotion* h = horse.get()) h->setSprint(wants);
    if (engine::Image* bar = staminaBar.get()) bar->fillAmount = full_ > 0.0f ? stamina / full_ : 0.0f;
}

void SprintButton::onDisable() {
    held_ = false;
    burstLeft_ = 0.0f;
    if (HorseLocomotion* h = horse.get()) h->setSprint(false);
}

}  // namespace packages
