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
    const glm::quat turn = glm::angleAxis(glm::radians(speed * world().deltaTime()), glm::vec3(0, 1, 0));
    transform().setPosition(c + turn * (transform().position() - c));
    transform().lookAt(c);
}

}  // namespace packages
