#include "content/race_director.hpp"

#include "content/tables.hpp"
#include "engine/world.hpp"
#include "game/race/LevelManager.hpp"
#include "game/race/StartRace.hpp"
#include "game/state/saved_keys.hpp"
#include "packages/tween/Tween.hpp"

namespace content {

void RaceDirector::start() {
    if (game::StartRace* race = game::StartRace::instance.get()) race->OnclickStart();
    invoke(&RaceDirector::startCountdown, countdownAfter);
}

void RaceDirector::startCountdown() {
    if (game::StartRace* race = game::StartRace::instance.get()) race->OpenGates();
}

void RaceDirector::update() {
    game::StartRace* race = game::StartRace::instance.get();
    if (gatesOpened_ || !race || !race->startTimer) return;
    gatesOpened_ = true;
    // The automatic start has played the gate tweens already; a tap leaves them to the scene.
    bool playing = false;
    for (const auto& part : race->Race_Gates)
        if (part)
            if (auto* tween = part->getComponent<packages::Tween>(); tween && tween->isPlaying())
                playing = true;
    if (!playing) race->Gates_Open();
    // The start is over: the circles and the start button leave the screen to the race.
    for (const auto& circle : race->Circle)
        if (circle) circle->setActive(false);
    if (race->Race_Button) race->Race_Button->setActive(false);
}

void RivalPace::start() {
    game::LevelManager* levels = game::LevelManager::instacne.get();
    const int level = levels ? levels->currentLevel() : 0;  // checked against the scene's levels
    const std::array<float, 4> speeds = rivalSpeeds(game::currentMode(world().settings()), level);
    for (size_t i = 0; i < rivals.size() && i < speeds.size(); ++i)
        if (packages::HorseLocomotion* horse = rivals[i].get()) {
            horse->speed = speeds[i];
            horse->sprintSpeed = speeds[i] * kSprintFactor;
        }
}

}  // namespace content
