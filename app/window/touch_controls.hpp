#pragma once
// The race's pointer controls beyond plain buttons: the on-screen joystick follows a mouse or a finger
// dragged from its pad, or from wherever a thumb lands on the left third of the screen (the value then
// counts from there), and the sprint button is held for as long as it is pressed (a short press is a
// click, which gives its burst). Wired into InputActions by the window.
#include <glm/glm.hpp>
#include <optional>

#include "engine/ref.hpp"
#include "engine/ui.hpp"
#include "engine/world.hpp"
#include "packages/animal_controller/SprintButton.hpp"
#include "packages/joystick/Joystick.hpp"

namespace app {

// The shown joystick and the rectangle of its pad (its first shown picture), in reference pixels.
struct JoystickPad {
    packages::Joystick* stick;
    const engine::Image* image;
    engine::Rect rect;
};
std::optional<JoystickPad> joystickPad(const engine::World& world);
// The joystick's value for a point: the offset from the pad's middle over its half size, kept within
// the pad's circle; up is positive.
glm::vec2 joystickValueAt(const engine::Rect& pad, glm::vec2 point);

class TouchControls {
public:
    static constexpr float kPadMargin = 40.0f;      // reference pixels round the pad that still take it
    static constexpr double kClickSeconds = 0.25;   // a press of the sprint button shorter than this clicks
    static constexpr float kThumbShare = 1.0f / 3;  // of the screen's width, from the left: the joystick's

    explicit TouchControls(engine::World& world) : world_(world) {}

    // InputActions::pointerDown / pointerMove / pointerUp: the joystick.
    bool pointerDown(glm::vec2 point);
    void pointerMove(glm::vec2 point);
    void pointerUp(glm::vec2 point);
    // InputActions::holdDown / holdUp: the sprint button.
    bool holdDown(engine::Control& control);
    void holdUp(engine::Control& control, bool over);

private:
    engine::World& world_;
    engine::Ref<packages::Joystick> dragged_;
    engine::Rect pad_{};
    engine::Ref<packages::SprintButton> sprint_;
    double heldSince_ = 0.0;  // game time
};

}  // namespace app
