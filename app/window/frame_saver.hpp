#pragma once
// The headless run's frames, drawn offscreen as the window would show them.
#include "app/common/headless_frames.hpp"

namespace app {

// Every so many seconds of game time into --screenshot-dir, and the last one into --screenshot. Nothing
// of SDL's video is started: the frames are drawn into memory.
std::unique_ptr<HeadlessFrames> openFrameSaver(const Options& options, sdk::Services& services,
                                               std::string& error);

}  // namespace app
