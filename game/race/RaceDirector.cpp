#include "game/race/RaceDirector.hpp"

#include "engine/world.hpp"
#include "game/race/StartRace.hpp"
#include "packages/tween/Tween.hpp"

namespace game {

void RaceDirector::start() {
    if (StartRace* race = StartRace::instance.get()) race->OnclickStart();
    invoke(&RaceDirector::startCountdown, countdownAfter);
}

void RaceDirector::startCountdown() {
    if (StartRace* race = StartRace::instance.get()) race->OpenGates();
}

void RaceDirector::update() {
    StartRace* race = StartRace::instance.get();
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

}  // namespace game
