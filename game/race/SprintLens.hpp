#pragma once
// The race camera's lens widens a little while the horse it follows sprints, and narrows again after,
// easing both ways, so that a sprint is felt as speed. It sits beside the free-look camera and finds the
// horse above the camera's follow target whenever that target changes (the start binds the target to the
// chosen horse).
#include "engine/component.hpp"
#include "engine/ref.hpp"
#include "packages/animal_controller/HorseLocomotion.hpp"
#include "packages/camera_rig/FreeLookCamera.hpp"

namespace game {

class SprintLens : public engine::Component {
public:
    engine::Ref<packages::FreeLookCamera> camera;
    float normal = 42.0f;     // degrees, vertical
    float sprinting = 48.0f;  // degrees while the followed horse sprints
    float easeSeconds = 0.35f;

    void update() override;

private:
    engine::Ref<engine::Transform> followed_;  // the follow target the horse was looked for above
    engine::Ref<packages::HorseLocomotion> horse_;
    bool foundHorse_ = false;
    bool shareKnown_ = false;  // the easing's share of a frame, for the frame time and ease it was taken at
    float shareDt_ = 0.0f, shareEase_ = 0.0f, share_ = 1.0f;
};

}  // namespace game
