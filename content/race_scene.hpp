#pragma once
// The race scene (build index 2): ten course layouts, the player's candidate horses in two tiers, the
// four rivals, the start sequence, steering, the race screens and the race managers.
#include "engine/world.hpp"

namespace sdk {
class Analytics;
}

namespace content {

void buildRaceScene(engine::World& world, sdk::Analytics* analytics);

}  // namespace content
