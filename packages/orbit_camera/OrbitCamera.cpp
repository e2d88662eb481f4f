#include "packages/orbit_camera/OrbitCamera.hpp"

#include "engine/world.hpp"

namespace packages {

void OrbitCamera::awake() {
    if (!instance) instance = this;
}

void OrbitCamera::lateUpdate() {
    engine::Transform* centre = rotationCentre.get();
    if (!centre) return;
    const glm::vec3 c = centre->position();
    // Carried along by the centre's move since the last frame, so a centre that walks on stays circled
    // at the same distance.
    const glm::vec3 from = followed_ ? lastCentre_ : c;
    const glm::quat turn = glm::angleAxis(glm::radians(speed * world().deltaTime()), glm::vec3(0, 1, 0));
    transform().setPosition(c + turn * (transform().position() - from));
    transform().lookAt(c);
    lastCentre_ = c;
    followed_ = true;
}

void OrbitCamera::onEnable() {
    followed_ = false;
}

}  // namespace packages
