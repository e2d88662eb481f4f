#pragma once
// An authored animation's player on a scene object (the starting gate's opening). The game only switches
// it: enabling it plays the animation, which the front-end shows.
#include "engine/component.hpp"

namespace packages {

class Animator : public engine::Component {};

}  // namespace packages
