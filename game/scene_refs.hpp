#pragma once
// Helpers for the references a scene sets on the game's components. A scene wired wrong says so in one
// log line at the component's start, naming every missing field; after that, a missing reference or an
// index outside an array is skipped, never followed.
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/object.hpp"
#include "engine/ref.hpp"
#include "engine/ui.hpp"

namespace game {

using WiredField = std::pair<const char*, bool>;  // a field's name and whether the scene set it

// Logs "<component> on "<object>": not set: a, b" when some field is unset; returns whether all are set.
bool reportUnwired(std::string_view component, const engine::Object& on,
                   std::initializer_list<WiredField> fields);

// Entry i of a scene array, or nullptr when i is outside it or the entry is gone.
template <class T>
T* entry(const std::vector<engine::Ref<T>>& list, int i) {
    if (i < 0 || static_cast<size_t>(i) >= list.size()) return nullptr;
    return list[static_cast<size_t>(i)].get();
}

// Shows or hides a scene object that may be unset.
inline void setActive(const engine::Ref<engine::Object>& object, bool active) {
    if (engine::Object* o = object.get()) o->setActive(active);
}
// Shows or hides a screen's canvas that may be unset.
inline void setCanvasEnabled(const engine::Ref<engine::Canvas>& canvas, bool enabled) {
    if (engine::Canvas* c = canvas.get()) c->setEnabled(enabled);
}
// Sets the text of a scene text that may be unset.
inline void setText(const engine::Ref<engine::Text>& text, std::string value) {
    if (engine::Text* t = text.get()) t->text = std::move(value);
}
// The object of a component that may be unset (a text, a slider).
template <class T>
void setObjectActive(const engine::Ref<T>& component, bool active) {
    if (T* c = component.get()) c->object().setActive(active);
}

// Whether a screen is shown: while the canvas on it is enabled (and the object active), or, with no canvas,
// while the object is active. The canvas is looked up once for each screen object, not every frame.
class ScreenWatch {
public:
    bool shown(const engine::Ref<engine::Object>& screen);

private:
    engine::Ref<engine::Object> of_;
    engine::Ref<engine::Canvas> canvas_;
};

}  // namespace game
