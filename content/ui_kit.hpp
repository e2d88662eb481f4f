#pragma once
// Small makers for the scenes' UI: each creates one object with its element at a rectangle of the
// 1920 x 1080 reference screen, so the scene builders read like a layout.
#include <functional>
#include <string>

#include "engine/audio.hpp"
#include "engine/component.hpp"
#include "engine/ref.hpp"
#include "engine/signal.hpp"
#include "engine/ui.hpp"
#include "engine/world.hpp"

namespace content {

// The colours the scenes give their elements; the window draws its own chrome around them.
struct Palette {
    static engine::Color panel() { return {0.10f, 0.12f, 0.20f, 0.92f}; }
    static engine::Color screen() { return {0.10f, 0.12f, 0.20f, 1}; }       // a screen's own backdrop
    static engine::Color firstScreen() { return {0.08f, 0.10f, 0.16f, 1}; }  // the consent scene's, darker
    static engine::Color solidPanel() { return {0.13f, 0.16f, 0.27f, 1}; }   // a dialog's own panel
    static engine::Color shade() { return {0.02f, 0.03f, 0.06f, 0.72f}; }    // what dims the game behind it
    static engine::Color lose() { return {0.9f, 0.3f, 0.3f, 1}; }
    static engine::Color good() { return {0.35f, 0.85f, 0.45f, 1}; }
    static engine::Color button() { return {0.20f, 0.45f, 0.85f, 1}; }
    static engine::Color accent() { return {1.0f, 0.75f, 0.10f, 1}; }
    static engine::Color text() { return engine::Color::white(); }
    static engine::Color dim() { return {0.6f, 0.6f, 0.65f, 1}; }
    static engine::Color ink() { return {0.08f, 0.06f, 0.02f, 1}; }  // text on a bright button
    // White or ink, whichever reads better on `backdrop`.
    static engine::Color textOn(engine::Color backdrop) {
        return engine::contrastRatio(text(), backdrop) >= engine::contrastRatio(ink(), backdrop) ? text()
                                                                                                 : ink();
    }
};

// A screen's way back: what Escape (or a phone's back key) presses while this screen is the topmost one
// shown (the highest canvas). A screen marked with no button has none, and Escape does nothing over it.
// It sits on the screen's own object: a canvas's, or a group's that shows and hides as one.
class WayBack : public engine::Component {
public:
    engine::Ref<engine::Button> button;
};

struct Ui {
    engine::World& world;
    engine::AudioSource* click = nullptr;  // when set, every button made plays it on press

    // A canvas on a new root object; shown unless `shown` is false.
    engine::Canvas& canvas(const std::string& name, int sortOrder = 0, bool shown = true);
    engine::Object& group(const std::string& name, engine::Object& parent, bool active = true);
    engine::Text& text(const std::string& name, engine::Object& parent, engine::Rect rect,
                       const std::string& content, float size = 40.0f, engine::Color color = Palette::text());
    engine::Image& image(const std::string& name, engine::Object& parent, engine::Rect rect,
                         const std::string& picture, engine::Color color = engine::Color::white());
    // A button with a label (a Text child named "<name> Label"); the label is what `press LABEL` finds.
    engine::Button& button(const std::string& name, engine::Object& parent, engine::Rect rect,
                           const std::string& label, engine::Slot<> onClick,
                           engine::Color color = Palette::button());
    engine::Slider& slider(const std::string& name, engine::Object& parent, engine::Rect rect,
                           float value = 0.0f, engine::Slot<float> onChange = {});

    // A full-screen panel background: the canvas on `parent` becomes a screen that covers what is
    // below it, so that no press reaches a lower canvas while it is shown.
    engine::Image& backdrop(engine::Object& parent, engine::Color color = Palette::screen());
    // A hidden dialog: a covering canvas that dims the screen behind a solid panel at `panel`.
    engine::Canvas& dialog(const std::string& name, int sortOrder, engine::Rect panel);
    // Marks `back` as the way back of `screen`; noWayBack, that it has none (Escape leaves it alone).
    void wayBack(engine::Object& screen, engine::Button& back);
    void noWayBack(engine::Object& screen);
};

// Wraps a component operation as a click handler that does nothing once the component is gone.
template <class T>
engine::Slot<> call(T& target, void (T::*op)()) {
    return engine::slot(target, op);
}
template <class T, class A>
engine::Slot<> call(T& target, void (T::*op)(A), std::decay_t<A> argument) {
    return engine::Slot<>(target, [op, argument](T& t) { (t.*op)(argument); });
}
// Wraps a component operation as a slider's change handler that does nothing once the component is
// gone; the operation reads the new value from the slider itself.
template <class T>
engine::Slot<float> changed(T& target, void (T::*op)()) {
    return engine::Slot<float>(target, [op](T& t, float) { (t.*op)(); });
}

}  // namespace content
