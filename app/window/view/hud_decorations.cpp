/*
 * Draws extra marks over one interface object at a time, telling what it is by comparing its
 * address with the current race's slider and start circles, or by a Joystick on it or on its
 * parent. The race is looked up through StartRace::instance at each call; while that is null, only
 * the joystick test runs. The slider ends the call early, and nothing is kept between calls.
 */
#include "app/window/view/hud_decorations.hpp"

#include <algorithm>

#include "app/window/touch_controls.hpp"
#include "app/window/view/picture_drawing.hpp"
#include "app/window/view/style.hpp"
#include "game/race/StartRace.hpp"

namespace app {
namespace {

constexpr engine::Color kWindow{0.30f, 0.95f, 0.40f, 0.45f};
constexpr engine::Color kWindowEdge{0.30f, 0.95f, 0.40f, 1};
constexpr engine::Color kKnob{1, 1, 1, 0.85f};
constexpr engine::Color kKnobRim{0.1f, 0.1f, 0.15f, 0.6f};

void perfectWindow(const engine::Slider& slider, UiPainter& painter) {
    const engine::Rect r = slider.rect;
    const float span = slider.maxValue - slider.minValue;
    // An empty or reversed range gives no scale, and the division below would fail on zero.
    if (span <= 0) return;
    // Maps a slider value to a screen x in a straight line: with a rect at 100, 400 wide, and a
    // range of 0 to 1, the value 0.5 lands on 300.
    auto x = [&](float v) { return r.x + r.width * (v - slider.minValue) / span; };
    const float from = x(game::StartRace::kPerfectFrom), to = x(game::StartRace::kPerfectTo);
    painter.fillRect({from, r.y + r.height * 0.3f, to - from, r.height * 0.4f}, kWindow);
    const float edge = 5.0f;
    // Each edge line is centred on its bound and stands out 8 units above and below the slider.
    painter.fillRect({from - edge / 2, r.y - 8, edge, r.height + 16}, kWindowEdge);
    painter.fillRect({to - edge / 2, r.y - 8, edge, r.height + 16}, kWindowEdge);
}

void knob(const packages::Joystick& stick, const engine::Rect& pad, UiPainter& painter) {
    const float size = std::min(pad.width, pad.height) * 0.42f;
    // How far the knob's centre may travel so that a full push along one axis just touches the
    // pad's edge: a pad of 200 gives a knob of 84 and a reach of 58, and 58 + 42 = 100.
    const float reach = (std::min(pad.width, pad.height) - size) / 2;
    const float cx = pad.x + pad.width / 2 + stick.horizontal() * reach;
    // Screen y grows downward, so a positive vertical is subtracted to move the knob up.
    const float cy = pad.y + pad.height / 2 - stick.vertical() * reach;
    painter.fillShape(Shape::Circle, {cx - size / 2 - 4, cy - size / 2 - 4, size + 8, size + 8}, kKnobRim);
    painter.fillShape(Shape::Circle, {cx - size / 2, cy - size / 2, size, size}, kKnob);
}

// The start lights turn green once the start button asks for the tap.
void goLight(const game::StartRace& start, const engine::Object& object, UiPainter& painter) {
    if (!start.Race_Button || !start.Race_Button->activeInHierarchy()) return;
    for (const auto& circle : start.Circle)
        if (circle.get() == &object)
            if (const auto* image = object.getComponent<engine::Image>())
                drawPicture(painter, {Shape::Light}, image->rect, style::kGo);
}

}  // namespace

void decorateHud(const engine::Object& object, UiPainter& painter) {
    if (const game::StartRace* start = game::StartRace::instance.get()) {
        if (const engine::Slider* slider = start->slider.get(); slider && &slider->object() == &object) {
            perfectWindow(*slider, painter);
            return;
        }
        goLight(*start, object, painter);
    }
    // The knob over the joystick's pad, drawn with it.
    const engine::Object* owner = object.getComponent<packages::Joystick>() ? &object : object.parent();
    // The image may sit on the Joystick's own object or on a child of it, hence the look at the
    // parent; other objects leave here before the pad is asked for.
    if (!object.getComponent<engine::Image>() || !owner || !owner->getComponent<packages::Joystick>()) return;
    if (const std::optional<JoystickPad> pad = joystickPad(object.world());
        pad && &pad->image->object() == &object)
        knob(*pad->stick, pad->rect, painter);
}

}  // namespace app
