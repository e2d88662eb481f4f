#pragma once
// Where on a control a value lies: the one rule that both drawing and dragging use.
#include <glm/glm.hpp>

#include "engine/ui.hpp"

namespace app {

// A scroll bar wider than tall runs left to right (value 0 at the left); otherwise bottom to top.
inline bool runsHorizontally(const engine::Rect& r) {
    return r.width > r.height;
}

// The slider value under a point in reference pixels: left edge minValue, right edge maxValue.
float sliderValueAt(const engine::Slider& slider, glm::vec2 point);
// The scroll bar value (0..1) under a point in reference pixels.
float scrollValueAt(const engine::ScrollBar& bar, glm::vec2 point);

}  // namespace app
