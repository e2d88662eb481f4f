#include "engine/ui.hpp"

#include <algorithm>

#include "engine/world.hpp"

namespace engine {

Canvas* Element::canvas() const {
    for (Object* o = &object(); o; o = o->parent())
        if (Canvas* c = o->getComponent<Canvas>()) return c;
    return nullptr;
}

bool Element::shown() const {
    if (!isActiveAndEnabled()) return false;
    Canvas* c = canvas();
    return c && c->isActiveAndEnabled();
}

bool Button::press() {
    if (!acceptsInput()) return false;
    clicked_.emit();
    return true;
}

void Slider::setValue(float v) {
    value_ = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
}

bool Slider::playerSetValue(float v) {
    if (!acceptsInput()) return false;
    const float before = value_;
    setValue(v);
    if (value_ != before && onValueChanged) onValueChanged(value_);
    return true;
}

float Slider::normalizedValue() const {
    return maxValue == minValue ? 0.0f : (value_ - minValue) / (maxValue - minValue);
}

Control* hitTest(const World& world, glm::vec2 point) {
    // Later in scene order draws on top within a canvas; a higher sort order draws above.
    Control* best = nullptr;
    int bestOrder = 0;
    for (const auto& o : world.objects()) {
        if (!o->activeInHierarchy()) continue;
        for (const auto& c : o->components()) {
            auto* control = dynamic_cast<Control*>(c.get());
            if (!control || !control->acceptsInput() || !control->rect.contains(point)) continue;
            const int order = control->canvas()->sortOrder;
            if (!best || order >= bestOrder) {
                best = control;
                bestOrder = order;
            }
        }
    }
    return best;
}

}  // namespace engine
