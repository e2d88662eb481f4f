#pragma once
// The ad orchestrator's object, kept for the whole run: the orchestrator with its configuration (ad unit
// identifiers, banner sizes and positions, the full-screen sequences, network B's placements), the pump
// that runs the simulated SDKs each frame, and the analytics starter.
#include "engine/world.hpp"

namespace sdk {
class Services;
}

namespace content {

void buildAdsManager(engine::World& world, sdk::Services* services);

}  // namespace content
