#pragma once
// A camera that circles its follow target at a fixed radius and height and looks at its look-at target.
// Its horizontal (X) axis value is the heading around the target, in degrees; each frame the rig's input
// source adds the value of the axis's input axis times its speed.
#include <string>

#include "engine/component.hpp"
#include "engine/ref.hpp"
#include "engine/transform.hpp"

namespace packages {

class FreeLookCamera : public engine::Component {
public:
    struct Axis {
        float value = 0.0f;  // degrees of heading around the follow target
        std::string inputAxisName = "Mouse X";
        float maxSpeed = 300.0f;  // degrees per second at full input
    };

    engine::Ref<engine::Transform> follow;
    engine::Ref<engine::Transform> lookAt;
    Axis xAxis;
    float radius = 8.0f;  // behind the target, at heading 0
    float height = 3.0f;  // above the target

    void lateUpdate() override;
};

}  // namespace packages
