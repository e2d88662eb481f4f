#include "game/race/SprintLens.hpp"

#include <cmath>

#include "engine/object.hpp"
#include "engine/world.hpp"
#include "packages/animal_controller/HorseLocomotion.hpp"

namespace game {
namespace {

// The locomotion on the follow target's object or the nearest one above it.
const packages::HorseLocomotion* horseAbove(const engine::Transform* target) {
    for (const engine::Object* o = target ? &target->object() : nullptr; o; o = o->parent())
        if (const auto* horse = o->getComponent<packages::HorseLocomotion>()) return horse;
    return nullptr;
}

}  // namespace

void SprintLens::update() {
    packages::FreeLookCamera* cam = camera.get();
    if (!cam) return;
    // The horse is looked for again only when the camera follows another target, or it is gone.
    engine::Transform* target = cam->follow.get();
    if (target != followed_.get() || (horse_.empty() && foundHorse_)) {
        followed_ = target;
        horse_ = const_cast<packages::HorseLocomotion*>(horseAbove(target));
        foundHorse_ = !horse_.empty();
    }
    const packages::HorseLocomotion* horse = horse_.get();
    const float wanted = horse && horse->running() && horse->sprinting() ? sprinting : normal;
    const float dt = world().deltaTime();
    // Most of the way in about easeSeconds, whatever the frame rate; the frame time is fixed and the
    // ease seldom changes, so the exponential is taken once for them.
    if (!shareKnown_ || dt != shareDt_ || easeSeconds != shareEase_) {
        shareKnown_ = true;
        shareDt_ = dt;
        shareEase_ = easeSeconds;
        share_ = easeSeconds > 0.0f ? 1.0f - std::exp(-3.0f * dt / easeSeconds) : 1.0f;
    }
    cam->fieldOfView += (wanted - cam->fieldOfView) * share_;
}

}  // namespace game
