/*
 * Steers the camera mapper's horizontal input while the horse touches a tagged wall zone: entry
 * sets the wall input, exit and resetDirection put zero back, all through one shared reporting
 * flag.
 */
#include "game/race/RightCollider.hpp"

#include "engine/log.hpp"
#include "engine/object.hpp"
#include "engine/physics.hpp"
#include "game/race/camera_input.hpp"
#include "game/scene_names.hpp"
#include "packages/camera_rig/CameraRig.hpp"

namespace game {

void RightCollider::onTriggerEnter(engine::BoxCollider& other) {
    if (!other.object().compareTag(tag::kRightCollider)) return;
    // On a false result the handler ends here, so the collision is logged only when the input was
    // set.
    if (!camera_input::setHorizontal(kWallInput, noMapperReported_, "RightCollider")) return;
    engine::Log::info("Right Wall collided");
    camera_input::logValue();
    engine::Log::info(packages::CameraRig::inputSourceName(world()));
}

void RightCollider::onTriggerExit(engine::BoxCollider& other) {
    if (!other.object().compareTag(tag::kRightCollider)) return;
    camera_input::setHorizontal(0.0f, noMapperReported_, "RightCollider");
}

void RightCollider::resetDirection() {
    camera_input::setHorizontal(0.0f, noMapperReported_, "RightCollider");
    camera_input::logValue();
}

}  // namespace game
