/*
 * Each fixed step uses only the sign of the horizontal reading: how far the stick is pushed shows
 * in dir but does not change the length of the step.
 */
#include "game/race/JoystickPlayerMove.hpp"

#include "engine/world.hpp"
#include "game/scene_refs.hpp"

namespace game {

void JoystickPlayerMove::fixedUpdate() {
    const float h = joystick ? joystick->horizontal() : 0.0f;
    const float v = joystick ? joystick->vertical() : 0.0f;
    const glm::vec2 step = customDir * speed * world().deltaTime();
    // Read before moving: from 5.4 a step of 0.2 along x ends at 5.6, where the next push right is
    // refused.
    const float x = transform().localPosition().x;
    if (h < 0.0f && x > kBandLeft) {
        transform().translate(glm::vec3(-step, 0.0f));
        setActive(leftImg, true);
        setActive(rightImg, false);
    }
    if (h > 0.0f && x < kBandRight) {
        transform().translate(glm::vec3(step, 0.0f));
        setActive(leftImg, false);
        setActive(rightImg, true);
    }
    dir = {h, v};
    X_pos = transform().localPosition().x;
}

}  // namespace game
