/*
 * Creates the scenes' UI objects in the world and hands back a reference to the new element, so
 * the caller can go on adjusting it. The larger makers are put together from the smaller: a dialog
 * is a hidden canvas with a backdrop and a panel image, and a button carries its own face image
 * and a text child.
 */
#include "content/ui_kit.hpp"

namespace content {

engine::Canvas& Ui::canvas(const std::string& name, int sortOrder, bool shown) {
    engine::Canvas& c = world.createObject(name).addComponent<engine::Canvas>();
    c.sortOrder = sortOrder;
    c.setEnabled(shown);
    return c;
}

engine::Object& Ui::group(const std::string& name, engine::Object& parent, bool active) {
    engine::Object& o = world.createObject(name, &parent);
    // A group is hidden by deactivating its object, while canvas() disables only the canvas
    // component.
    o.setActive(active);
    return o;
}

engine::Text& Ui::text(const std::string& name, engine::Object& parent, engine::Rect rect,
                       const std::string& content, float size, engine::Color color) {
    engine::Text& t = world.createObject(name, &parent).addComponent<engine::Text>();
    t.rect = rect;
    t.text = content;
    t.fontSize = size;
    t.color = color;
    return t;
}

engine::Image& Ui::image(const std::string& name, engine::Object& parent, engine::Rect rect,
                         const std::string& picture, engine::Color color) {
    engine::Image& i = world.createObject(name, &parent).addComponent<engine::Image>();
    i.rect = rect;
    i.picture = picture;
    i.color = color;
    return i;
}

engine::Button& Ui::button(const std::string& name, engine::Object& parent, engine::Rect rect,
                           const std::string& label, engine::Slot<> onClick, engine::Color color) {
    engine::Object& o = world.createObject(name, &parent);
    engine::Image& face = o.addComponent<engine::Image>();
    face.rect = rect;
    face.picture = "button";
    face.color = color;
    engine::Button& b = o.addComponent<engine::Button>();
    b.rect = rect;
    // The click goes through play(), which starts the clip over, so quick presses each sound from
    // the beginning.
    if (click) b.addListener(engine::Slot<>(*click, [](engine::AudioSource& sound) { sound.play(); }));
    if (onClick) b.addListener(std::move(onClick));
    // The text is 45% of the button's height (80 high gives size 36), and its colour is picked
    // against the face colour once, here: recolouring the face later leaves the label as it was.
    if (!label.empty()) text(name + " Label", o, rect, label, rect.height * 0.45f, Palette::textOn(color));
    return b;
}

engine::Slider& Ui::slider(const std::string& name, engine::Object& parent, engine::Rect rect, float value,
                           engine::Slot<float> onChange) {
    engine::Slider& s = world.createObject(name, &parent).addComponent<engine::Slider>();
    s.rect = rect;
    // Set before the listener is attached, so the starting value never reaches onChange.
    s.setValue(value);
    if (onChange) s.addListener(std::move(onChange));
    return s;
}

engine::Image& Ui::backdrop(engine::Object& parent, engine::Color color) {
    // On a parent without a canvas, such as a group, only the picture is added and nothing below
    // is covered.
    if (auto* c = parent.getComponent<engine::Canvas>()) c->coversBelow = true;
    return image(parent.name() + " Backdrop", parent,
                 {0, 0, engine::kReferenceWidth, engine::kReferenceHeight}, "backdrop", color);
}

engine::Canvas& Ui::dialog(const std::string& name, int sortOrder, engine::Rect panel) {
    // Starts disabled; the caller shows it with setEnabled(true) on the returned canvas.
    engine::Canvas& c = canvas(name, sortOrder, false);
    backdrop(c.object(), Palette::shade());
    image(name + " Panel", c.object(), panel, "panel", Palette::solidPanel());
    return c;
}

void Ui::wayBack(engine::Object& screen, engine::Button& back) {
    screen.addComponent<WayBack>().button = &back;
}

void Ui::noWayBack(engine::Object& screen) {
    screen.addComponent<WayBack>();
}

}  // namespace content
