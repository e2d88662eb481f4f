#pragma once
// UI element models. They say what is on screen; the front-end draws them and feeds them input.
// Rectangles are in reference pixels (kReferenceWidth x kReferenceHeight, origin top left).
#include <functional>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/component.hpp"
#include "engine/signal.hpp"

namespace engine {

inline constexpr float kReferenceWidth = 1920.0f;
inline constexpr float kReferenceHeight = 1080.0f;

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    friend bool operator==(const Color&, const Color&) = default;
    static Color white() { return {1, 1, 1, 1}; }
    static Color black() { return {0, 0, 0, 1}; }
    static Color yellow() { return {1, 0.92f, 0.016f, 1}; }
};

// How far apart two opaque colours read (WCAG's contrast ratio, 1 to 21): 4.5 is the least for text.
float contrastRatio(const Color& a, const Color& b);
// `over` drawn at its alpha on the opaque `under`.
Color blended(const Color& over, const Color& under);
// `from` moved the fraction t of the way to `to`, keeping `from`'s alpha.
Color mix(const Color& from, const Color& to, float t);

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    bool contains(glm::vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
};

// A canvas: its elements are shown while it is enabled (and active).
class Canvas final : public Component {
public:
    int sortOrder = 0;  // higher draws on top
    // A screen or dialog: while shown it takes every press inside the screen, so that nothing on a canvas
    // of a lower sort order can be pressed, clicked through or reached by a key.
    bool coversBelow = false;
};

class Element : public Component {
public:
    Rect rect;
    Canvas* canvas() const;  // the nearest canvas on this object or above it
    bool shown() const;      // active and enabled, under a shown canvas
};

class Text : public Element {
public:
    std::string text;
    Color color = Color::white();
    float fontSize = 36.0f;
};

class Image : public Element {
public:
    std::string picture;  // a picture's name; the front-end decides how it looks
    Color color = Color::white();
    float fillAmount = 1.0f;  // 0..1, the shown share of the picture
};

// Something the player can press or drag.
class Control : public Element {
public:
    bool interactable = true;
    bool acceptsInput() const { return shown() && interactable; }
};

class Button final : public Control {
    Signal<> clicked_;

public:
    Sink<> onClick{clicked_};  // what a press calls, in the order connected, while each target lives
    Connection addListener(Slot<> handler) { return onClick.addListener(std::move(handler)); }
    // The player's press: raises onClick when the button accepts input. Returns whether it did.
    bool press();
};

class Slider : public Control {
    Signal<float> changed_;

public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    // What a change by the player's input calls with the new value, in the order connected, while each
    // target lives.
    Sink<float> onValueChanged{changed_};
    Connection addListener(Slot<float> handler) { return onValueChanged.addListener(std::move(handler)); }

    float value() const { return value_; }
    void setValue(float v);        // code's own write: clamped, no handler
    bool playerSetValue(float v);  // the player's drag: clamped; runs the handler when the value changed
    float normalizedValue() const;

private:
    float value_ = 0.0f;
};

class ScrollBar : public Control {
public:
    float value = 0.0f;  // 0..1
};

// The sort order of the highest shown canvas that covers what is below it, if any is shown.
std::optional<int> coveringOrder(const class World& world);
// Whether the object lies under a shown covering canvas (on a canvas of a lower sort order).
bool covered(const Object& object);
// Whether a press could reach the control: it accepts input and nothing covers it.
bool reachable(const Control& control);

// How far a control takes a touch beyond its drawing, in reference pixels: at least minSize each way,
// grown about its middle and then moved, where it fits, into `within` (the part of the screen a finger
// can use); never less than its drawing inside `within`.
struct TouchReach {
    glm::vec2 minSize{0.0f};
    Rect within{0.0f, 0.0f, kReferenceWidth, kReferenceHeight};
};
Rect touchArea(const Rect& drawn, const TouchReach& reach);

// The reachable control a press at a point in reference pixels is for, or nullptr: the topmost whose
// drawing holds the point, or else the one whose touch area holds it with its drawing nearest.
Control* hitTest(const class World& world, glm::vec2 point, const TouchReach& reach = {});

}  // namespace engine
