#pragma once
// Shows the player's live race position, each frame, as a number with its English ordinal ending
// ("1st", "2nd", "3rd", "4th" ... "11th", "21st"): the tracker's 0-based position plus 1, followed by the
// field's size when one is given ("2nd / 5").
#include <string>

#include "engine/component.hpp"
#include "engine/ref.hpp"
#include "engine/ui.hpp"
#include "packages/race_positions/RacePositionTracker.hpp"

namespace packages {

// n with its English ordinal ending; n is 1 or more.
std::string ordinal(int n);

class RacePositionDisplay : public engine::Component {
public:
    engine::Ref<RacePositionTracker> target;  // empty: the active tracker marked isPlayer
    engine::Ref<engine::Text> text;           // empty: the text on this object
    int fieldSize = 0;                        // racers in the race; 0: the position alone

    void update() override;

private:
    // What the text was last set to, so that a position that did not change is not formatted again
    // (unless something else wrote the text since).
    int shownPosition_ = -1;
    int shownField_ = -1;
    std::string shownText_;
};

}  // namespace packages
