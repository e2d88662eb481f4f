#pragma once
// The headless runner: the whole game with no window, stepped with a fixed frame time, driven by the
// built-in player or a script, with the engine's log on standard output.
#include "app/common/options.hpp"

namespace app {

// Exit codes: 0 done, 1 an expectation of the script failed, 2 a bad command line or script.
int runHeadless(const Options& options);

}  // namespace app
