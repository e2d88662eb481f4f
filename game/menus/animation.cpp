#include "game/menus/animation.hpp"

#include "engine/object.hpp"
#include "engine/ui.hpp"

namespace game {

namespace {
constexpr float kTick = 0.1f;  // seconds of game time between frames
}

void animation::start() {
    invokeRepeating(&animation::playAnim, kTick, kTick);
}

void animation::playAnim() {
    const int n = static_cast<int>(sprAnim.size());
    if (count < n - 1) {
        if (auto* image = object().getComponent<engine::Image>())
            image->picture = sprAnim[static_cast<size_t>(count)];
        ++count;
    } else {
        count = 1;  // the hold tick
    }
}

}  // namespace game
