#pragma once
// Steers its own object sideways with the joystick, within the band -5.5..5.5 of its local x, and lights
// the arrow of the last direction. The band is tested before each step, so one step may end just beyond
// it; steps further out are then refused and steps back in allowed.
#include <glm/glm.hpp>

#include "engine/component.hpp"
#include "engine/object.hpp"
#include "engine/ref.hpp"
#include "packages/joystick/Joystick.hpp"

namespace game {

class JoystickPlayerMove : public engine::Component {
public:
    static constexpr float kBandLeft = -5.5f;
    static constexpr float kBandRight = 5.5f;

    engine::Ref<packages::Joystick> joystick;
    float speed = 1.0f;
    glm::vec2 customDir{1.0f, 0.0f};  // the step per unit of speed and second, in the object's own axes
    engine::Ref<engine::Object> rightImg, leftImg;
    glm::vec2 dir{0.0f};  // the last joystick reading
    float X_pos = 0.0f;   // local x after the last step

    void fixedUpdate() override;
};

}  // namespace game
