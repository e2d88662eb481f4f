/*
 * Finds objects and buttons by name with a fresh scan of the world on each call, keeping no state
 * between calls.
 */
#include "app/common/ui_actions.hpp"

#include "engine/ui.hpp"

namespace app {

const engine::Object* findAny(const engine::World& world, const std::string& name) {
    for (const auto& o : world.objects())
        if (o->name() == name) return o.get();
    return nullptr;
}

bool isShown(const engine::Object& o) {
    if (auto* canvas = o.getComponent<engine::Canvas>()) return canvas->isActiveAndEnabled();
    return o.activeInHierarchy();
}

bool isShown(const engine::World& world, const std::string& name) {
    const engine::Object* o = findAny(world, name);
    return o && isShown(*o);
}

engine::Button* findButton(engine::World& world, const std::string& name) {
    engine::Button* byLabel = nullptr;
    for (engine::Button* b : world.findObjectsOfType<engine::Button>()) {
        // Checked before the name, so a button that takes no input can't hide a usable one of the
        // same name.
        if (!b->acceptsInput()) continue;
        if (b->object().name() == name) return b;
        // The first label match is only held while the scan goes on: a later button whose object
        // has the name still wins.
        if (!byLabel)
            if (auto* label = b->object().getComponentInChildren<engine::Text>();
                label && label->text == name)
                byLabel = b;
    }
    return byLabel;
}

bool pressButton(engine::World& world, const std::string& name) {
    engine::Button* button = findButton(world, name);
    return button && button->press();
}

}  // namespace app
