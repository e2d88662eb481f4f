#pragma once
// The race scene's own controls: what chains the start steps that the race components leave to the
// scene (the circles, then the countdown; the release, then the gates), and the rivals' pace for the
// level being played.
#include <vector>

#include "engine/component.hpp"
#include "engine/ref.hpp"
#include "packages/animal_controller/HorseLocomotion.hpp"

namespace content {

// Lights the start circles as the scene opens, starts the countdown once they are lit, and at the
// release swings the gates open when the player's tap (which does not open them itself) released it,
// and clears the circles and the start button away.
class RaceDirector : public engine::Component {
public:
    float countdownAfter = 4.0f;  // seconds: the circles take 3 s, then a beat

    void start() override;
    void update() override;
    void startCountdown();

private:
    bool gatesOpened_ = false;
};

// Gives each rival its speed for the current level, from the level table, before the first frame.
class RivalPace : public engine::Component {
public:
    std::vector<engine::Ref<packages::HorseLocomotion>> rivals;  // in the order of the rivals table

    void start() override;
};

}  // namespace content
