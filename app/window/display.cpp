#include "app/window/display.hpp"

#include <cstdlib>

namespace app {
namespace {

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

}  // namespace app
