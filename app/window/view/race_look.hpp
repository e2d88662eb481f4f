#pragma once
// The race view's knowledge of this game: the band's width and the gates' place from the content
// tables, the horses' colours and names (the rivals' own, the player's store horse), sprint zones, the
// start gate, when the minimap shows (with the in-race interface), and the device's render quality.
#include "app/window/view/race_view.hpp"

namespace app {

RaceLook raceLook();

}  // namespace app
