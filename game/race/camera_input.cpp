/*
 * Guards each access to the scene's camera input mapper, which is looked up afresh per call, so
 * callers work with or without one.
 */
#include "game/race/camera_input.hpp"

#include <string>

#include "engine/log.hpp"
#include "packages/animal_controller/CameraInputMapper.hpp"

namespace game::camera_input {

// The caller owns reportedMissing and keeps it between calls. It is not cleared on success, so a
// mapper that appears and vanishes again is not reported a second time.
bool setHorizontal(float value, bool& reportedMissing, std::string_view writer) {
    packages::CameraInputMapper* mapper = packages::CameraInputMapper::instance.get();
    if (!mapper) {
        if (!reportedMissing)
            engine::Log::error(std::string(writer) +
                               ": no camera input mapper in the scene; the camera is not turned");
        reportedMissing = true;
        return false;
    }
    mapper->horizontal = value;
    return true;
}

float horizontal() {
    const packages::CameraInputMapper* mapper = packages::CameraInputMapper::instance.get();
    return mapper ? mapper->horizontal : 0.0f;
}

void logValue() {
    engine::Log::info("value of delta.x = {}", horizontal());
}

}  // namespace game::camera_input
