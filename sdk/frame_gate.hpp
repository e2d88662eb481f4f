#pragma once
// One tick of a front-end with the ad screen in mind: while an ad covers the game, the tick's real time
// goes to the ad and the world is not stepped (no per-frame calls, no game time); otherwise the world
// steps a frame.
namespace engine {
class World;
}

namespace sdk {

class AdScreen;

// True when the world stepped.
bool stepUnlessCovered(engine::World& world, AdScreen& screen, float realSeconds);

}  // namespace sdk
