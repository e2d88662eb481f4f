#pragma once
// Name labels over the horses, kept from stacking on one another: labels are placed in the order given
// (the nearest horse first), and one that would overlap a label already placed rises just above it,
// as often as it takes.
#include <vector>

#include "engine/ui.hpp"

namespace app {

bool overlaps(const engine::Rect& a, const engine::Rect& b);

// Moves each rectangle up, in order, until it overlaps none placed before it.
void unstackLabels(std::vector<engine::Rect>& labels);

}  // namespace app
