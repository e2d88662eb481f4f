/*
 * Compares the wallet's text and the number of filled stars with the previous frame's and plays a
 * sound on a difference; the first frame only records them.
 */
#include "game/menus/MenuSounds.hpp"

#include "engine/object.hpp"

namespace game {

void MenuSounds::update() {
    const std::string balance = wallet ? wallet->text : std::string();
    int filled = 0;
    for (const auto& s : stars)
        if (s && s->object().activeInHierarchy() && s->picture == filledStar) ++filled;
    if (watching_) {
        if (balance != balance_ && coins) coins->play();
        if (filled > filled_ && star) star->play();
    }
    watching_ = true;
    balance_ = balance;
    filled_ = filled;
}

}  // namespace game
