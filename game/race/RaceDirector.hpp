#pragma once
// The race scene's own control of the start: it chains the steps that the race components leave to the
// scene (the circles, then the countdown; the release, then the gates).
#include "engine/component.hpp"

namespace game {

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

}  // namespace game
