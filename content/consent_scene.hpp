#pragma once
// The consent and first-loading scene (build index 0): the loading panel, the privacy question, the
// progress bar, and the objects kept for the whole run (the ad orchestrator with the SDK pump and
// analytics), with the device gate and quality settings.
#include "engine/world.hpp"

namespace sdk {
class Services;
}

namespace content {

void buildConsentScene(engine::World& world, sdk::Services* services);

}  // namespace content
