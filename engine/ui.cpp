#include "engine/ui.hpp"

#include <algorithm>

#include "engine/world.hpp"

namespace engine {

namespace {

Canvas* nearestCanvas(const Object& object) {
    for (const Object* o = &object; o; o = o->parent())
        if (Canvas* c = o->getComponent<Canvas>()) return c;
    return nullptr;
}

}  // namespace

Canvas* Element::canvas() const {
    return nearestCanvas(object());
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
    if (value_ != before) changed_.emit(value_);
    return true;
}

float Slider::normalizedValue() const {
    return maxValue == minValue ? 0.0f : (value_ - minValue) / (maxValue - minValue);
}

std::optional<int> coveringOrder(const World& world) {
    std::optional<int> order;
    for (const auto& o : world.objects()) {
        if (!o->activeInHierarchy()) continue;
        if (const Canvas* c = o->getComponent<Canvas>(); c && c->coversBelow && c->isActiveAndEnabled())
            if (!order || c->sortOrder > *order) order = c->sortOrder;
    }
    return order;
}

namespace {

bool coveredAt(const Object& object, std::optional<int> cover) {
    const Canvas* own = nearestCanvas(object);
    return cover && (!own || own->sortOrder < *cover);
}

}  // namespace

bool covered(const Object& object) {
    return coveredAt(object, coveringOrder(object.world()));
}

bool reachable(const Control& control) {
    return control.acceptsInput() && !covered(control.object());
}

Control* hitTest(const World& world, glm::vec2 point) {
    // Later in scene order draws on top within a canvas; a higher sort order draws above.
    const std::optional<int> cover = coveringOrder(world);
    Control* best = nullptr;
    int bestOrder = 0;
    for (const auto& o : world.objects()) {
        if (!o->activeInHierarchy()) continue;
        for (const auto& c : o->components()) {
            auto* control = dynamic_cast<Control*>(c.get());
            if (!control || !control->acceptsInput() || !control->rect.contains(point)) continue;
            if (coveredAt(*o, cover)) continue;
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
