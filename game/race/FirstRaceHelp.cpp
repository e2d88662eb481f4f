/*
 * Shows the help panel from the scene's start until the race clock is running, then stores that it
 * was seen.
 */
#include "game/race/FirstRaceHelp.hpp"

#include "engine/world.hpp"
#include "game/race/StartRace.hpp"
#include "game/state/saved_keys.hpp"

namespace game {

void FirstRaceHelp::start() {
    showing_ = read(world().settings(), keys::HowToPlayShown) == 0;
    if (engine::Object* p = panel.get()) p->setActive(showing_);
}

void FirstRaceHelp::update() {
    if (!showing_) return;
    const StartRace* start = StartRace::instance.get();
    if (!start || !start->startTimer) return;  // the start still waits for the tap
    showing_ = false;
    if (engine::Object* p = panel.get()) p->setActive(false);
    // Written only at the release, so a player who leaves before starting gets the help again.
    write(world().settings(), keys::HowToPlayShown, 1);
}

}  // namespace game
