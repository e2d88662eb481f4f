/*
 * Reads the environment variables that name a display or SDL's driver, and builds the messages for
 * a player whose display is missing or out of reach.
 */
#include "app/window/display.hpp"

#include <cstdlib>
#include <cstring>

namespace app {
namespace {

// A variable set to an empty string counts as unset.
bool set(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

}  // namespace

bool displayAvailable() {
    return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("SDL_VIDEODRIVER");
}

std::string noDisplayMessage() {
    return "horserace: no display found (DISPLAY and WAYLAND_DISPLAY are unset); run `horserace --headless "
           "--autoplay` to play without a window (scripts/play.sh does so)";
}

// A driver asked for by name is respected, and a null driver is not taken for an invisible one.
bool windowWouldBeInvisible(const char* sdlVideoDriver) {
    if (set("SDL_VIDEODRIVER") || !sdlVideoDriver) return false;
    return std::strcmp(sdlVideoDriver, "offscreen") == 0 || std::strcmp(sdlVideoDriver, "dummy") == 0;
}

std::string unreachableDisplayMessage() {
    std::string named;
    // With DISPLAY=:0 alone this gives "DISPLAY=:0"; when both are set, the two are joined by " or
    // ".
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (set(name)) named += std::string(named.empty() ? "" : " or ") + name + "=" + std::getenv(name);
    if (named.empty()) named = "the display";
    return "horserace: cannot reach the display (" + named +
           "): no window can be shown there; unset it to play headless (scripts/play.sh then does), or run "
           "`horserace --headless --autoplay`";
}

}  // namespace app
