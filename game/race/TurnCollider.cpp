/*
 * Steers the race camera along two separate paths: a per-frame copy of the horse's position into
 * the free-look camera's axis, and trigger callbacks that write the shared input mapper.
 */
#include "game/race/TurnCollider.hpp"

#include "engine/log.hpp"
#include "engine/physics.hpp"
#include "game/race/camera_input.hpp"
#include "game/scene_names.hpp"
#include "packages/camera_rig/CameraRig.hpp"

namespace game {

void TurnCollider::update() {
    packages::FreeLookCamera* camera = cam.get();
    engine::Object* horse = Horse.get();
    if (camera && horse) camera->xAxis.value = horse->transform().position().x;
}

void TurnCollider::onTriggerStay(engine::BoxCollider& other) {
    if (!other.object().compareTag(tag::kTurnCollider)) return;
    if (!camera_input::setHorizontal(kTurnInput, noMapperReported_, "TurnCollider")) return;
    if (!engine::Log::keepsInfo()) return;  // said every step: nothing is built for a log that drops it
    engine::Log::info("Turn Collider Enter");
    camera_input::logValue();
    engine::Log::info(packages::CameraRig::inputSourceName(world()));
}

// Overlapping zones need no counting: the exit writes 0, and the next stay call in the other zone
// writes -0.28 again.
void TurnCollider::onTriggerExit(engine::BoxCollider& other) {
    if (!other.object().compareTag(tag::kTurnCollider)) return;
    if (!camera_input::setHorizontal(0.0f, noMapperReported_, "TurnCollider")) return;
    engine::Log::info("Turn Collider Exit");
}

// Needs no trigger contact; without a mapper the logged value is 0.
void TurnCollider::resetDirection() {
    camera_input::setHorizontal(0.0f, noMapperReported_, "TurnCollider");
    camera_input::logValue();
}

}  // namespace game
