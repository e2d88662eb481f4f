/*
 * Turns the player's rank into text such as "3rd / 5" and writes it to a UI text. Each update
 * fills whichever reference is still empty, reads the tracker's position, and formats only if the
 * position, the field size or the text on screen differs from the last write. Until both the
 * tracker and the text are found, nothing is written.
 */
#include "packages/race_positions/RacePositionDisplay.hpp"

#include <fmt/format.h>

#include "engine/object.hpp"
#include "engine/world.hpp"

namespace packages {

std::string ordinal(int n) {
    const int lastTwo = n % 100;
    const char* ending = "th";
    // 112 leaves 12 here and keeps "th", while 121 leaves 21 and goes on to its last digit, giving
    // "121st".
    if (lastTwo < 11 || lastTwo > 13) {  // 11th, 12th, 13th
        switch (n % 10) {
            case 1:
                ending = "st";
                break;
            case 2:
                ending = "nd";
                break;
            case 3:
                ending = "rd";
                break;
            default:
                break;
        }
    }
    return fmt::format("{}{}", n, ending);
}

void RacePositionDisplay::update() {
    // The player's model is chosen when the race scene loads, so the tracker is looked up until found.
    if (!target)
        for (RacePositionTracker* t : world().findObjectsOfType<RacePositionTracker>())
            if (t->isPlayer) {
                target = t;
                break;
            }
    if (!text) text = object().getComponent<engine::Text>();
    RacePositionTracker* tracker = target.get();
    engine::Text* shown = text.get();
    if (!tracker || !shown) return;
    const int position = tracker->currentPosition();
    if (position == shownPosition_ && fieldSize == shownField_ && shown->text == shownText_) return;
    shownPosition_ = position;
    shownField_ = fieldSize;
    const std::string place = ordinal(position + 1);
    shown->text = fieldSize > 0 ? fmt::format("{} / {}", place, fieldSize) : place;
    shownText_ = shown->text;
}

}  // namespace packages
