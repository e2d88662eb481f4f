#pragma once
// The headless runner: the whole game with no window, stepped with a fixed frame time, driven by the
// built-in player or a script, with the engine's log on standard output.
#include "app/common/headless_frames.hpp"
#include "app/common/options.hpp"

namespace app {

// Exit codes: 0 done, 1 an expectation of the script failed, 2 a bad command line or script. Frames
// (--screenshot, --screenshot-every) are drawn through makeFrames; without one they are refused.
int runHeadless(const Options& options, const HeadlessFramesMaker& makeFrames = {});

}  // namespace app
