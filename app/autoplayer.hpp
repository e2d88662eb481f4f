#pragma once
// The built-in player of the headless runner: it agrees to the privacy question, goes to the level list,
// picks the highest open level of the current mode, starts it, taps in the perfect window, steers away
// from the rails, sprints in the final stretch, and takes the next level after a win or tries again
// after a loss. It acts through the same buttons and controls a person would use.
#include <string>

#include "engine/world.hpp"

namespace app {

class AutoPlayer {
public:
    explicit AutoPlayer(int races) : racesWanted_(races) {}  // races < 0: no limit

    // Looks at the screen before a frame and acts; false once the wanted number of races is done.
    bool beforeFrame(engine::World& world);
    int racesFinished() const { return racesFinished_; }

private:
    void menus(engine::World& world);
    void race(engine::World& world);
    bool act(engine::World& world, const std::string& button);  // presses it and waits a moment

    int racesWanted_;
    int racesFinished_ = 0;
    double nextAction_ = 0.0;  // real time before which the player only watches
    bool resultSeen_ = false;
    bool sprinting_ = false;
};

}  // namespace app
