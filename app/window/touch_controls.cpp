/*
 * Turns pointer presses into joystick input and sprint holds. A press that pointerDown accepts
 * fixes the stick and the pad rectangle for the whole drag; pointerMove and pointerUp work from
 * those and do nothing when no stick is held. The sprint button keeps its own state between
 * holdDown and holdUp, so a drag and a hold can overlap.
 */
#include "app/window/touch_controls.hpp"

#include <algorithm>

namespace app {

std::optional<JoystickPad> joystickPad(const engine::World& world) {
    packages::Joystick* stick = world.findObjectOfType<packages::Joystick>();
    if (!stick) return std::nullopt;
    const engine::Object& o = stick->object();
    // Index -1 stands for the stick's own object, so its picture wins over one on a direct child.
    for (int c = -1; c < o.childCount(); ++c) {
        const engine::Object* part = c < 0 ? &o : o.child(c);
        if (const auto* image = part ? part->getComponent<engine::Image>() : nullptr; image && image->shown())
            return JoystickPad{stick, image, image->rect};
    }
    return std::nullopt;
}

glm::vec2 joystickValueAt(const engine::Rect& pad, glm::vec2 point) {
    // At least 1, so an empty pad cannot divide by zero. For a 200 by 200 pad at (100, 700), the
    // point (250, 800) gives (0.5, 0), and (400, 800) gives (2, 0), cut to (1, 0).
    const glm::vec2 half{std::max(pad.width / 2, 1.0f), std::max(pad.height / 2, 1.0f)};
    const glm::vec2 middle{pad.x + half.x, pad.y + half.y};
    glm::vec2 v{(point.x - middle.x) / half.x, (middle.y - point.y) / half.y};
    if (const float len = glm::length(v); len > 1.0f) v /= len;
    return v;
}

bool TouchControls::pointerDown(glm::vec2 point) {
    const std::optional<JoystickPad> pad = joystickPad(world_);
    if (!pad) return false;
    const engine::Rect r = pad->rect;
    const engine::Rect reach{r.x - kPadMargin, r.y - kPadMargin, r.width + 2 * kPadMargin,
                             r.height + 2 * kPadMargin};
    if (reach.contains(point)) {
        pad_ = r;
    } else if (point.x < engine::kReferenceWidth * kThumbShare) {
        pad_ = {point.x - r.width / 2, point.y - r.height / 2, r.width, r.height};  // centred on the thumb
    } else {
        return false;
    }
    dragged_ = pad->stick;
    // The press itself sets the first value: zero for a pad just centred on the thumb.
    pointerMove(point);
    return true;
}

void TouchControls::pointerMove(glm::vec2 point) {
    if (packages::Joystick* stick = dragged_.get()) {
        const glm::vec2 v = joystickValueAt(pad_, point);
        stick->setInput(v.x, v.y);
    }
}

void TouchControls::pointerUp(glm::vec2) {
    if (packages::Joystick* stick = dragged_.get()) stick->release();
    dragged_.reset();
}

bool TouchControls::holdDown(engine::Control& control) {
    auto* sprint = control.object().getComponent<packages::SprintButton>();
    if (!sprint || !sprint->isActiveAndEnabled()) return false;
    sprint->hold(true);
    sprint_ = sprint;
    heldSince_ = world_.time();
    return true;
}

void TouchControls::holdUp(engine::Control& control, bool over) {
    packages::SprintButton* sprint = sprint_.get();
    sprint_.reset();
    if (!sprint) return;
    sprint->hold(false);
    // A quick press is the click a mouse gives: the button's own handler, a burst.
    if (over && world_.time() - heldSince_ < kClickSeconds)
        if (auto* button = dynamic_cast<engine::Button*>(&control)) button->press();
}

}  // namespace app
