/*
 * Watches the canvas each frame and refreshes the horse's picture and name only when it turns from
 * hidden to shown.
 */
#include "game/menus/SelectedHorseView.hpp"

#include "engine/world.hpp"
#include "game/menus/Store_Manager.hpp"
#include "game/state/saved_keys.hpp"

namespace game {

void SelectedHorseView::update() {
    const bool shown = canvas && canvas->isActiveAndEnabled();
    if (shown && !wasShown_) show();
    wasShown_ = shown;
}

void SelectedHorseView::show() {
    if (horses.empty()) return;
    const auto selected = static_cast<size_t>(
        stored_.resolve(keys::StoreObject_Selected.name, read(world().settings(), keys::StoreObject_Selected),
                        horses.size()));
    for (size_t i = 0; i < horses.size(); ++i)
        if (engine::Object* horse = horses[i].get()) horse->setActive(i == selected);
    // The index was resolved against the number of pictures, not the table's size, so the name
    // needs its own bound check.
    if (name && selected < kStoreHorses.size()) name->text = std::string(kStoreHorses[selected].name);
}

}  // namespace game
