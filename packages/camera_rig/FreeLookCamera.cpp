#include "packages/camera_rig/FreeLookCamera.hpp"

#include "engine/world.hpp"
#include "packages/camera_rig/CameraRig.hpp"

namespace packages {

void FreeLookCamera::lateUpdate() {
    xAxis.value += CameraRig::inputAxis(xAxis.inputAxisName) * xAxis.maxSpeed * world().deltaTime();
    if (engine::Transform* target = follow.get()) {
        const glm::quat heading = glm::angleAxis(glm::radians(xAxis.value), glm::vec3(0, 1, 0));
        transform().setPosition(target->position() + heading * glm::vec3(0.0f, height, -radius));
    }
    if (engine::Transform* target = lookAt.get()) transform().lookAt(target->position());
}

}  // namespace packages
