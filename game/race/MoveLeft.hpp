#pragma once
// One scripted step to the left for each startMove: the step is customDir times speed, per component,
// times the frame's duration, taken a moment after the call.
#include <glm/glm.hpp>

#include "engine/component.hpp"

namespace game {

class MoveLeft : public engine::Component {
public:
    glm::vec2 customDir{1.0f, 0.0f};
    glm::vec2 speed{1.0f, 1.0f};

    void startMove();
    void moveLeft();

private:
    int stepsOwed_ = 0;  // startMove calls whose step is still to come
};

}  // namespace game
