#pragma once
// The game's icon, drawn by its own 3D renderer offscreen: the first store horse, seen from ahead and to
// the side, over a sky above the turf.
#include <cstdint>
#include <string>
#include <vector>

namespace app {

// size x size pixels as RGB bytes, rows top down; empty, with why, when no offscreen GL can be had.
std::vector<uint8_t> drawIcon(int size, std::string& why);

}  // namespace app
