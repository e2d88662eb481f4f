#pragma once
// Turns the race camera beside the right-hand wall. It sits on the horse's collider: entering a zone
// tagged "RightCollider" sets the camera input mapper's horizontal value to -0.2, leaving it sets 0.
#include "engine/component.hpp"
#include "engine/ref.hpp"
#include "packages/camera_rig/FreeLookCamera.hpp"

namespace game {

class RightCollider : public engine::Component {
public:
    static constexpr float kWallInput = -0.2f;

    engine::Ref<packages::FreeLookCamera> cam;  // kept for the scene; the wall input goes to the mapper

    void onTriggerEnter(engine::BoxCollider& other) override;
    void onTriggerExit(engine::BoxCollider& other) override;
    void resetDirection();

private:
    bool noMapperReported_ = false;
};

}  // namespace game
