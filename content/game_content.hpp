#pragma once
// The game's build list: 0 the consent scene, 1 the menu scene, 2 the race scene.
#include <vector>

#include "engine/world.hpp"

namespace sdk {
class Services;
}

namespace content {

inline constexpr int kConsentScene = 0;
inline constexpr int kMenuScene = 1;
inline constexpr int kRaceScene = 2;

// services: the run's simulated SDKs; null runs the game with no ad networks and no analytics.
std::vector<engine::SceneEntry> buildList(sdk::Services* services);

}  // namespace content
