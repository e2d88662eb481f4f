/*
 * Puts a message on a text object and hides it after a delay; start hides the text if it is empty.
 */
#include "game/menus/Notice.hpp"

#include "engine/object.hpp"

namespace game {

void Notice::start() {
    if (!text) text = object().getComponent<engine::Text>();
    if (text && text->text.empty()) text->object().setActive(false);
}

void Notice::Show(const std::string& message) {
    if (!text) text = object().getComponent<engine::Text>();
    engine::Text* shown = text.get();
    if (!shown) return;
    shown->text = message;
    shown->object().setActive(true);
    // Drops the hide still pending from an earlier message, which would otherwise cut this one
    // short.
    cancelInvoke(&Notice::hide);
    invoke(&Notice::hide, seconds);
}

void Notice::hide() {
    if (engine::Text* shown = text.get()) shown->object().setActive(false);
}

}  // namespace game
