#pragma once
// Which horse an object is, set by the scene builders and read by the views, so that no view has to
// recover it from the object's name: the player's store horse (in the lower or the upper tier's build),
// a rival, or a picture of a store horse in the menus.
#include "engine/component.hpp"

namespace content {

class HorseIdentity : public engine::Component {
public:
    enum class Role { Player, Rival, Picture };

    Role role = Role::Picture;
    int storeIndex = -1;    // in storeHorses(): the player's horse and a picture; -1 for a rival
    int rivalIndex = -1;    // in rivals(): a rival; -1 otherwise
    bool champion = false;  // the player's horse in the upper tier's build
};

}  // namespace content
