/*
 * Feeds the camera rig one externally written horizontal value, answering under the configured
 * axis name alone.
 */
#include "packages/animal_controller/CameraInputMapper.hpp"

#include "engine/object.hpp"
#include "packages/camera_rig/CameraRig.hpp"

namespace packages {

void CameraInputMapper::awake() {
    // The first live mapper keeps the slot; later ones leave it.
    if (!instance) instance = this;
}

void CameraInputMapper::start() {
    CameraRig::setInputSource(world(), this);
}

float CameraInputMapper::getAxis(std::string_view axisName) const {
    return axisName == horizontalAxisName ? horizontal : 0.0f;
}

std::string CameraInputMapper::describe() const {
    return "CameraInputMapper on \"" + object().name() + "\"";
}

}  // namespace packages
