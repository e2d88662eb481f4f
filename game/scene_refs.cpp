/*
 * Reports unset scene references in a single log line and tells whether a screen is showing,
 * remembering the canvas it found for the last screen asked about.
 */
#include "game/scene_refs.hpp"

#include <string>

#include "engine/log.hpp"
#include "engine/object.hpp"

namespace game {

bool reportUnwired(std::string_view component, const engine::Object& on,
                   std::initializer_list<WiredField> fields) {
    std::string missing;
    for (const auto& [name, set] : fields) {
        if (set) continue;
        if (!missing.empty()) missing += ", ";
        missing += name;
    }
    if (missing.empty()) return true;
    engine::Log::error(std::string(component) + " on \"" + on.name() + "\": not set: " + missing);
    return false;
}

bool ScreenWatch::shown(const engine::Ref<engine::Object>& screen) {
    engine::Object* o = screen.get();
    if (!o) return false;
    // A screen without a canvas is remembered too, so one added later goes unnoticed until another
    // screen object is passed. Alternating two screens through one watch repeats the lookup at
    // each switch.
    if (o != of_.get()) {
        of_ = o;
        canvas_ = o->getComponent<engine::Canvas>();
    }
    if (const engine::Canvas* canvas = canvas_.get()) return canvas->isActiveAndEnabled();
    return o->activeInHierarchy();
}

}  // namespace game
