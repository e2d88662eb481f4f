#pragma once
// The game program's start, shared by the full program and the headless one: the command line, --help
// and --version, the data folder's claim, then the headless runner or the window.
#include <functional>
#include <string>
#include <vector>

#include "app/common/headless_frames.hpp"

namespace app {

// What the full program adds to the headless one: its window, and the frames a headless run may save.
struct WindowFrontEnd {
    std::function<bool()> displayAvailable;
    std::function<std::string()> noDisplayMessage;
    std::function<int(const Options&)> run;
    HeadlessFramesMaker frames;
};

// The program's exit code. Without a window front-end every run is headless (--headless is implied).
int runProgram(std::vector<std::string> args, const WindowFrontEnd* window);

}  // namespace app
