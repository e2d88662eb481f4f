#pragma once
// The rivals' pace for the level being played: before the first frame each rival gets its speed for the
// current level, and half again (or what the sprint factor says) while it sprints.
#include <vector>

#include "engine/component.hpp"
#include "engine/ref.hpp"
#include "packages/animal_controller/HorseLocomotion.hpp"

namespace game {

class RivalPace : public engine::Component {
public:
    std::vector<engine::Ref<packages::HorseLocomotion>> rivals;  // Antonio, Hugo, Brayden, Diego
    std::vector<std::vector<float>> speedsByLevel;  // units per second: [level][rival], set by the scene
    float sprintFactor = 1.5f;                      // sprint speed = speed x this

    void start() override;
};

}  // namespace game
