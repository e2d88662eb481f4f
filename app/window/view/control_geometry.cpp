/*
 * Turns a point into a slider or scroll bar value by its share of the control's length, held
 * within 0 to 1 so that dragging past an end stays there.
 */
#include "app/window/view/control_geometry.hpp"

#include <algorithm>

namespace app {
namespace {

float along(float at, float start, float length) {
    // A control without length gives share 0.
    return length > 0 ? std::clamp((at - start) / length, 0.0f, 1.0f) : 0.0f;
}

}  // namespace

float sliderValueAt(const engine::Slider& slider, glm::vec2 point) {
    const float t = along(point.x, slider.rect.x, slider.rect.width);
    return slider.minValue + (slider.maxValue - slider.minValue) * t;
}

float scrollValueAt(const engine::ScrollBar& bar, glm::vec2 point) {
    const engine::Rect& r = bar.rect;
    return runsHorizontally(r) ? along(point.x, r.x, r.width) : 1.0f - along(point.y, r.y, r.height);
}

}  // namespace app
