#include "app/window/window_runner.hpp"

#include <SDL.h>

#include <algorithm>
#include <cstdio>

#include "app/window/window.hpp"
#include "app/window/window_game.hpp"
#include "engine/log.hpp"

namespace app {

int runWindow(const Options& options) {
    std::unique_ptr<Window> window = Window::open({.threeD = true});
    if (!window) return 1;
    std::string error;
    std::unique_ptr<WindowGame> game = WindowGame::create(options, *window, {}, &error);
    if (!game) {
        std::fprintf(stderr, "horserace: %s\n", error.c_str());
        return 2;
    }
    engine::World& world = game->world();
    uint64_t last = SDL_GetTicks64();
    for (;;) {
        // The real clock, capped at the target frame rate, with a long stall cut to a tenth of a second.
        const int fps = world.app().targetFrameRate() > 0 ? world.app().targetFrameRate() : 60;
        const uint64_t frameMs = 1000u / static_cast<unsigned>(fps);
        uint64_t now = SDL_GetTicks64();
        if (now - last < frameMs) SDL_Delay(static_cast<uint32_t>(frameMs - (now - last)));
        now = SDL_GetTicks64();
        const float dt = std::min(0.1f, static_cast<float>(now - last) / 1000.0f);
        last = now;
        if (!game->frame(dt)) break;
        if (options.maxSeconds > 0 && world.time() >= options.maxSeconds) break;
    }
    // The window as the player left it.
    if (!options.screenshot.empty())
        if (std::string why = game->saveScreenshot(options.screenshot); !why.empty()) {
            engine::Log::error(why);
            return 1;
        }
    return 0;
}

}  // namespace app
