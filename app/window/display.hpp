#pragma once
// Whether a window can be opened here, and what to tell a person when it cannot.
#include <string>

namespace app {

// True when DISPLAY or WAYLAND_DISPLAY is set, or SDL_VIDEODRIVER names a driver (dummy included).
bool displayAvailable();

// The one line the game prints when there is no display and no --headless.
std::string noDisplayMessage();

}  // namespace app
