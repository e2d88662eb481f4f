#pragma once
// Turns the race camera through the course's bends. It sits on the horse's collider: while that collider
// stays in a zone tagged "TurnCollider" the camera input mapper's horizontal value is -0.28, and leaving
// the zone sets it to 0. Each frame it also sets the free-look camera's horizontal axis to the horse's
// world x.
#include "engine/component.hpp"
#include "engine/object.hpp"
#include "engine/ref.hpp"
#include "packages/camera_rig/FreeLookCamera.hpp"

namespace game {

class TurnCollider : public engine::Component {
public:
    static constexpr float kTurnInput = -0.28f;

    engine::Ref<packages::FreeLookCamera> cam;
    engine::Ref<engine::Object> Horse;

    void update() override;
    void onTriggerStay(engine::BoxCollider& other) override;
    void onTriggerExit(engine::BoxCollider& other) override;
    void resetDirection();

private:
    bool noMapperReported_ = false;
};

}  // namespace game
