#include "game/ads/QulityManager.hpp"

#include <fmt/format.h>

#include "engine/log.hpp"
#include "engine/world.hpp"

namespace game {

void QulityManager::awake() {
    engine::Application& app = world().app();
    app.setTargetFrameRate(60);
    // Two rules, one outcome: switching off is the same whichever of them (or both) applies.
    if (switchesObjectsOff(app)) switchObjectsOff();
}

void QulityManager::switchObjectsOff() {
    const std::pair<const char*, engine::Ref<engine::Object>*> fields[] = {
        {"m1", &m1}, {"m2", &m2}, {"m3", &m3}};
    for (auto [name, field] : fields) {
        if (engine::Object* o = field->get())
            o->setActive(false);
        else  // a scene wired without it: say so, and switch the others off all the same
            engine::Log::error(fmt::format("QulityManager on \"{}\": {} is not set", object().name(), name));
    }
}

}  // namespace game
