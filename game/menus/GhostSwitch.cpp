/*
 * Flips the stored ghost choice and redraws the label from the store, so the text follows what was
 * saved and no copy is kept here.
 */
#include "game/menus/GhostSwitch.hpp"

#include "engine/world.hpp"
#include "game/state/saved_keys.hpp"

namespace game {

void GhostSwitch::onEnable() {
    show();
}

void GhostSwitch::Toggle() {
    engine::SettingsStore& store = world().settings();
    // Any non-zero value counts as on: a stored 5 becomes 0.
    write(store, keys::GhostRides, read(store, keys::GhostRides) == 0 ? 1 : 0);
    show();
}

void GhostSwitch::show() {
    if (engine::Text* text = label.get())
        text->text = read(world().settings(), keys::GhostRides) == 0 ? "Ghost: Off" : "Ghost: On";
}

}  // namespace game
