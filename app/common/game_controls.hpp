#pragma once
// What the game-specific actions of a script and of the keyboard do (tap, steer, sprint, the ad
// profile); the game's front-end fills these in. Each returns an empty string when it worked, or why not.
#include <functional>
#include <string>

#include "engine/world.hpp"

namespace app {

struct GameControls {
    std::function<std::string(engine::World&)> tap;
    std::function<std::string(engine::World&, float)> steer;  // the joystick's horizontal value
    std::function<std::string(engine::World&, bool)> sprint;  // hold or release the sprint button
    std::function<std::string(const std::string&, const std::string&)> setAds;  // an ad profile key
    // Checks an ad profile key and value before any frame runs (empty when fine).
    std::function<std::string(const std::string&, const std::string&)> checkAds;
};

}  // namespace app
