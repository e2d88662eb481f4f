#pragma once
// How each racer of this game looks in 3D: the player's store horse in its coat and markings, in the
// build of its tier, ridden in the player's colour; each rival's jockey in the rival's colour on a horse
// of its own coat.
#include "app/window/render3d/horse_model.hpp"
#include "engine/object.hpp"

namespace app {

// horse: the object that carries the locomotion; player: whether it is the player's.
HorseLook horseLookOf(const engine::Object& horse, bool player);
// A store horse by its index in the store's table, in the lower tier's build (the menus' turntable).
HorseLook storeHorseLook(int index);

}  // namespace app
