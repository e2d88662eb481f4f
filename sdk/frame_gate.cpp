/*
 * Gives each tick to one side only: even when advance ends the ad, the world waits for the next
 * call.
 */
#include "sdk/frame_gate.hpp"

#include "engine/world.hpp"
#include "sdk/ad_screen.hpp"

namespace sdk {

bool stepUnlessCovered(engine::World& world, AdScreen& screen, float realSeconds) {
    if (screen.covering()) {
        screen.advance(realSeconds);
        return false;
    }
    world.step(realSeconds);
    return true;
}

}  // namespace sdk
