/*
 * Copies one row of the speed table, chosen by the current level, into the rivals' horses at
 * start; if the lists are unwired or the level lies outside the table, no speed is touched.
 */
#include "game/race/RivalPace.hpp"

#include <fmt/format.h>

#include "engine/log.hpp"
#include "engine/object.hpp"
#include "game/race/LevelManager.hpp"
#include "game/scene_refs.hpp"

namespace game {

void RivalPace::start() {
    if (!reportUnwired("RivalPace", object(),
                       {{"rivals", !rivals.empty()}, {"speedsByLevel", !speedsByLevel.empty()}}))
        return;
    LevelManager* levels = LevelManager::instacne.get();
    // Without a LevelManager the first row is used.
    const int level = levels ? levels->currentLevel() : 0;  // checked against the scene's levels
    if (level < 0 || static_cast<size_t>(level) >= speedsByLevel.size()) {
        engine::Log::error(
            fmt::format("RivalPace: no speeds for level index {}; the rivals keep theirs", level));
        return;
    }
    const std::vector<float>& speeds = speedsByLevel[static_cast<size_t>(level)];
    // The shorter list ends the loop; a speed of 10 with factor 1.5 sprints at 15.
    for (size_t i = 0; i < rivals.size() && i < speeds.size(); ++i)
        if (packages::HorseLocomotion* horse = rivals[i].get()) {
            horse->speed = speeds[i];
            horse->sprintSpeed = speeds[i] * sprintFactor;
        }
}

}  // namespace game
