#pragma once
// Whether a window can be opened here, and what to tell a person when it cannot.
#include <string>

namespace app {

// True when DISPLAY or WAYLAND_DISPLAY is set, or SDL_VIDEODRIVER names a driver (dummy included).
bool displayAvailable();

// The one line the game prints when there is no display and no --headless.
std::string noDisplayMessage();

// True when SDL's video runs on a driver that shows nothing (offscreen, dummy) without SDL_VIDEODRIVER
// asking for it: SDL fell back to it because the display named by DISPLAY or WAYLAND_DISPLAY did not
// answer, and a window there would wait for a click that can never come.
bool windowWouldBeInvisible(const char* sdlVideoDriver);

// The one line the game prints when the display it was given cannot be reached; it names that display.
std::string unreachableDisplayMessage();

}  // namespace app
