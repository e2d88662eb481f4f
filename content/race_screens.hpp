#pragma once
// The race's screens over the running race: the finish view (headline and score card), the win and loss
// screens, the pause screen with its sound controls, and the loading screen.
#include "content/ui_kit.hpp"
#include "engine/world.hpp"

namespace game {
class GameManager;
class LevelManager;
class Sound_Manager;
}  // namespace game

namespace content::race {

void raceScreens(engine::World& world, Ui& ui, game::GameManager& gm, game::LevelManager& setup,
                 game::Sound_Manager& sound);

}  // namespace content::race
