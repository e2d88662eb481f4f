#pragma once
// The playable window: the whole game drawn from the engine's models, played with mouse, touch and
// keyboard.
#include "app/common/options.hpp"

namespace app {

// The file in the data folder that keeps the window game's log (capped; the latest lines stay).
inline constexpr const char* kWindowLogName = "window.log";

// Exit codes: 0 done, 1 the window could not be opened or its screenshot saved, 2 a bad command line or
// a display that cannot be reached.
int runWindow(const Options& options);

}  // namespace app
