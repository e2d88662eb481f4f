#pragma once
// The race minimap: it centres on its target (the player's horse) and the front-end draws the horses
// around it.
#include "engine/component.hpp"
#include "engine/ref.hpp"
#include "engine/transform.hpp"

namespace packages {

class Minimap : public engine::Component {
public:
    engine::Ref<engine::Transform> target;
    float range = 60.0f;  // world units from the centre to the map's edge
};

}  // namespace packages
