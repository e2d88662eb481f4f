#include "packages/camera_rig/FreeLookCamera.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/world.hpp"
#include "packages/camera_rig/CameraRig.hpp"

namespace packages {
namespace {

// The share of the remaining gap that damping closes over dt: the same path at any frame rate.
float closing(float dt, float damping) {
    return damping <= 0.0f ? 1.0f : 1.0f - std::exp(-dt / damping);
}

// Whether the transform is the other one or below it.
bool ridesOn(const engine::Transform* t, const engine::Transform& other) {
    for (; t; t = t->parent())
        if (t == &other) return true;
    return false;
}
// b - a in degrees, the short way round.
float turnBetween(float a, float b) {
    float d = std::fmod(b - a, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d < -180.0f) d += 360.0f;
    return d;
}

}  // namespace

float FreeLookCamera::Closing::of(float dt, float damping) {
    // The frame time is fixed and the damping seldom changes: the exponential is taken once for them.
    if (dt != dt_ || damping != damping_) {
        dt_ = dt;
        damping_ = damping;
        share_ = closing(dt, damping);
    }
    return share_;
}

float FreeLookCamera::targetHeading(const engine::Transform* target, float dt) {
    const float input = CameraRig::inputAxis(world(), xAxis.inputAxisName);
    xAxis.value += input * xAxis.maxSpeed * dt;
    if (binding == Binding::World) return xAxis.value;
    if (input != 0.0f)
        lean_ = std::clamp(lean_ + input * xAxis.maxSpeed * dt, -leanLimit, leanLimit);
    else if (recentreSeconds > 0.0f)
        lean_ -= std::clamp(lean_, -leanLimit * dt / recentreSeconds, leanLimit * dt / recentreSeconds);
    else
        lean_ = 0.0f;
    const glm::vec3 facing = target ? target->forward() : glm::vec3(0, 0, 1);
    // A target that kept its facing (a horse on a straight) keeps its heading: no arctangent.
    if (std::memcmp(&facing, &facing_, sizeof facing) != 0 || !facingKnown_) {
        facing_ = facing;
        facingKnown_ = true;
        facingHeading_ = std::abs(facing.x) + std::abs(facing.z) > 1e-6f
                             ? glm::degrees(std::atan2(facing.x, facing.z))
                             : 0.0f;
    }
    return facingHeading_ + lean_;
}

void FreeLookCamera::lateUpdate() {
    const float dt = world().deltaTime();
    engine::Transform* target = follow.get();
    const float wanted = targetHeading(target, dt);
    const glm::vec3 targetAt = target ? target->position() : glm::vec3(0.0f);
    if (target) {
        // A new target (or the first frame) is taken at once; then the camera eases after it.
        if (placedOn_ != target) {
            placedOn_ = target;
            followed_ = targetAt;
            heading_ = wanted;
        }
        followed_ += (targetAt - followed_) * followClosing_.of(dt, followDamping);
        heading_ = turnBetween(
            0.0f, heading_ + turnBetween(heading_, wanted) * headingClosing_.of(dt, headingDamping));
    } else {
        heading_ = wanted;
    }
    engine::Transform* t = lookAt.get();
    if (!target && !t) return;
    // The heading's turn, taken once for the place and the aim.
    const glm::quat turn = glm::angleAxis(glm::radians(heading_), glm::vec3(0, 1, 0));
    if (target) transform().setPosition(followed_ + turn * glm::vec3(0.0f, height, -radius));
    // Most rigs follow and look at one transform: it stands where it stood, unless it rides on the
    // camera itself, which has just moved.
    const bool sameSpot = t == target && !ridesOn(t, transform());
    if (t)
        transform().lookAt((sameSpot ? targetAt : t->position()) + turn * glm::vec3(0.0f, 0.0f, lookAhead));
}

}  // namespace packages
