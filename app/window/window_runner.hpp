#pragma once
// The playable window: the whole game drawn from the engine's models, played with mouse, touch and
// keyboard.
#include "app/common/options.hpp"

namespace app {

int runWindow(const Options& options);

}  // namespace app
