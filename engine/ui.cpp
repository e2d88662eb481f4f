/*
 * Decides which UI control a press lands on, and holds the colour and slider arithmetic around it.
 * An element counts as shown only through its nearest canvas, and a control accepts input only
 * while shown. A shown canvas that covers what is below it sets a sort order, and controls on
 * lower canvases are out of reach. hitTest() reads that order once, then walks the world's objects
 * and compares the remaining controls by distance to the point and by sort order.
 */
#include "engine/ui.hpp"

#include <algorithm>
#include <cmath>

#include "engine/world.hpp"

namespace engine {

namespace {

Canvas* nearestCanvas(const Object& object) {
    // The walk starts at the object itself and stops at the first canvas even if that one is
    // disabled, so a disabled inner canvas hides its elements under an enabled outer one.
    for (const Object* o = &object; o; o = o->parent())
        if (Canvas* c = o->getComponent<Canvas>()) return c;
    return nullptr;
}

// A colour channel's share of the light it gives (sRGB to linear).
float linear(float channel) {
    return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

float luminance(const Color& c) {
    return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}

}  // namespace

float contrastRatio(const Color& a, const Color& b) {
    const float la = luminance(a), lb = luminance(b);
    // The 0.05 keeps the divisor above zero for black: white on black gives 1.05 / 0.05 = 21. Max
    // over min makes the argument order irrelevant.
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

Color blended(const Color& over, const Color& under) {
    const float t = std::clamp(over.a, 0.0f, 1.0f);
    return {over.r * t + under.r * (1 - t), over.g * t + under.g * (1 - t), over.b * t + under.b * (1 - t),
            1};
}

Color mix(const Color& from, const Color& to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t, from.a};
}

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
    // std::clamp needs its low bound first, so the limits are sorted here and minValue may be the
    // larger.
    value_ = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
}

bool Slider::playerSetValue(float v) {
    if (!acceptsInput()) return false;
    const float before = value_;
    setValue(v);
    // Compared after clamping, so a drag further past an end the slider already rests at raises
    // nothing.
    if (value_ != before) changed_.emit(value_);
    return true;
}

float Slider::normalizedValue() const {
    // An empty range gives 0 instead of dividing by zero. A reversed one still works: from 10 to
    // 0, the value 7.5 gives -2.5 / -10 = 0.25.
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
    // Strictly lower, so the covering canvas's own controls stay reachable. While anything covers,
    // an object without a canvas counts as covered.
    return cover && (!own || own->sortOrder < *cover);
}

}  // namespace

bool covered(const Object& object) {
    return coveredAt(object, coveringOrder(object.world()));
}

bool reachable(const Control& control) {
    return control.acceptsInput() && !covered(control.object());
}

namespace {

// One axis of touchArea(): [start, start + length) grown to `least` about its middle, then moved into
// [lo, hi) where it fits there, or cut to it where it does not.
void reachAlong(float& start, float& length, float least, float lo, float hi) {
    if (length < least) {
        // Start 100, length 20 and least 60 give start 80, length 60: the middle stays at 110.
        start -= (least - length) / 2;
        length = least;
    }
    if (length <= hi - lo) {
        start = std::clamp(start, lo, hi - length);
    } else {
        start = lo;
        length = hi - lo;
    }
}

float distanceTo(const Rect& r, glm::vec2 p) {
    const glm::vec2 nearest{std::clamp(p.x, r.x, r.x + r.width), std::clamp(p.y, r.y, r.y + r.height)};
    return glm::length(p - nearest);
}

}  // namespace

Rect touchArea(const Rect& drawn, const TouchReach& reach) {
    Rect r = drawn;
    const Rect& w = reach.within;
    reachAlong(r.x, r.width, reach.minSize.x, w.x, w.x + w.width);
    reachAlong(r.y, r.height, reach.minSize.y, w.y, w.y + w.height);
    return r;
}

Control* hitTest(const World& world, glm::vec2 point, const TouchReach& reach) {
    // Later in scene order draws on top within a canvas; a higher sort order draws above. A drawing
    // under the finger wins over a touch area reaching it; of touch areas, the nearest drawing.
    const std::optional<int> cover = coveringOrder(world);
    Control* best = nullptr;
    int bestOrder = 0;
    float bestDistance = 0.0f;
    for (const auto& o : world.objects()) {
        if (!o->activeInHierarchy()) continue;
        for (const auto& c : o->components()) {
            auto* control = dynamic_cast<Control*>(c.get());
            if (!control || !control->acceptsInput() || coveredAt(*o, cover)) continue;
            const float distance = control->rect.contains(point) ? 0.0f : distanceTo(control->rect, point);
            if (distance > 0.0f && !touchArea(control->rect, reach).contains(point)) continue;
            // canvas() can't be null here, since acceptsInput() requires a shown canvas.
            const int order = control->canvas()->sortOrder;
            // Distance is compared before order, so a drawing under the point (0) beats a touch
            // area on a higher canvas. On a full tie, >= lets the later control win.
            if (!best || distance < bestDistance || (distance == bestDistance && order >= bestOrder)) {
                best = control;
                bestOrder = order;
                bestDistance = distance;
            }
        }
    }
    return best;
}

}  // namespace engine
