#pragma once
// The menu scene (build index 1): the main menu and its screens, mode and level selection, the horse
// store and the coin wallet, the sound settings and the links.
#include <functional>
#include <vector>

#include "engine/world.hpp"

namespace content {

// The scene in parts, so that its background load shows real progress: the first part makes the
// menu's controller, the others the screens it shows.
std::vector<std::function<void(engine::World&)>> menuSceneParts();

}  // namespace content
