#pragma once
// A deliberate back-edge for the layer check's own test: the engine must never include the game.
#include "game/state/saved_keys.hpp"
