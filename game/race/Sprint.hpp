#pragma once
// A sprint zone on the course. A rival's horse (its collider's object carries a tag list with "Ai")
// entering the zone has its enable/disable event component enabled, which raises its authored sprint;
// leaving disables it again. The player's horse, which carries no "Ai" tag, passes through untouched.
#include "engine/component.hpp"

namespace game {

class Sprint : public engine::Component {
public:
    void onTriggerEnter(engine::BoxCollider& other) override;
    void onTriggerExit(engine::BoxCollider& other) override;
};

}  // namespace game
