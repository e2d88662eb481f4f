#include "game/race/MoveLeft.hpp"

#include "engine/transform.hpp"
#include "engine/world.hpp"

namespace game {

void MoveLeft::startMove() {
    ++stepsOwed_;
    // One repeating call serves every step owed: cancelling it by name after a step would otherwise drop
    // the step of a second call made before the first one ran.
    if (!isInvoking(&MoveLeft::moveLeft))
        invokeRepeating(&MoveLeft::moveLeft, 0.01f, world().deltaTime() * 0.5f);
}

void MoveLeft::moveLeft() {
    transform().translate(glm::vec3(-(customDir * speed) * world().deltaTime(), 0.0f));
    if (--stepsOwed_ <= 0) {
        stepsOwed_ = 0;
        cancelInvoke(&MoveLeft::moveLeft);
    }
}

}  // namespace game
