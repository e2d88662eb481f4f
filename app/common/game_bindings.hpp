#pragma once
// What the front-ends know of the game: the public operations a script may call, and what the script's
// and the keyboard's game actions (tap, steer, sprint) do in the loaded scene.
#include "app/common/game_controls.hpp"
#include "app/common/operation_table.hpp"

namespace sdk {
class Services;
}

namespace app {

OperationTable gameOperations();
// services: for the `ads KEY VALUE` lines; may be null.
GameControls gameControls(sdk::Services* services);

}  // namespace app
