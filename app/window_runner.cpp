/*
 * Runs the windowed game from start to exit. Setup goes from the ad services to the window, then
 * the world with its first scene, then the painters, sound and input that work on them. Each pass
 * of the loop then handles events, waits out the frame, advances the world by the measured time,
 * updates the sound and draws.
 */
#include "app/window_runner.hpp"

#include <SDL.h>

#include <algorithm>
#include <cstdio>

#include "app/data_dir.hpp"
#include "app/game_bindings.hpp"
#include "app/window/ad_overlay.hpp"
#include "app/window/audio_out.hpp"
#include "app/window/input_translator.hpp"
#include "app/window/ui_painter.hpp"
#include "app/window/window.hpp"
#include "content/game_content.hpp"
#include "engine/log.hpp"
#include "engine/settings_store.hpp"
#include "engine/world.hpp"
#include "game/race/GameManager.hpp"
#include "sdk/frame_gate.hpp"
#include "sdk/services.hpp"

namespace app {

int runWindow(const Options& options) {
    const std::filesystem::path dataDir = resolveDataDir(options.dataDir);
    // Declared before the world, whose scenes hold a pointer to it, so that it is destroyed after
    // them.
    sdk::Services services(options.seed, dataDir / "analytics.log");
    if (!options.ads.empty())
        if (std::string why = services.profile().parse(options.ads); !why.empty()) {
            std::fprintf(stderr, "horserace: --ads: %s\n", why.c_str());
            return 2;
        }
    std::unique_ptr<Window> window = Window::open();
    if (!window) return 1;

    engine::WorldOptions worldOptions;
    worldOptions.seed = options.seed;
    worldOptions.settingsPath = dataDir / "settings.db";
    engine::World world(worldOptions);
    world.app().setDeviceMemoryMB(options.deviceMemoryMB);
    world.app().setDeviceModel(options.deviceModel);
    world.app().setLaunchesBrowser(true);
    world.setBuildList(content::buildList(&services));
    world.loadSceneNow(content::kConsentScene);

    const GameControls controls = gameControls(&services);
    UiPainter painter(window->renderer());
    AdOverlay overlay(services.screen(), services.networkA());
    AudioOut audio;
    InputActions actions;
    actions.tap = [&] { controls.tap(world); };
    actions.steer = [&](float x) { controls.steer(world, x); };
    actions.sprint = [&](bool held) { controls.sprint(world, held); };
    // The ad overlay gets the first say. Otherwise back toggles the pause, only in scene 2 with a
    // live manager: a time scale of 0 means paused, so it resumes.
    actions.back = [&] {
        if (overlay.back()) return;
        if (game::GameManager* gm = game::GameManager::instacne.get(); gm && world.activeSceneIndex() == 2) {
            gm->dialogue_Functionality(world.timeScale() == 0.0f ? "resume" : "pause");
        }
    };
    actions.overlayPress = [&](glm::vec2 p) { return overlay.press(p); };
    InputTranslator input(world, actions);

    bool savedScreenshot = false;
    // Read after the scene has loaded, so the first step does not count the loading time.
    uint64_t last = SDL_GetTicks64();
    while (!world.app().quitRequested()) {
        if (!window->pollEvents([&](const SDL_Event& e) { input.handle(e, *window); })) break;
        // The real clock, capped at the target frame rate, with a long stall cut to a tenth of a second.
        const int fps = world.app().targetFrameRate() > 0 ? world.app().targetFrameRate() : 60;
        // Whole milliseconds: 60 fps gives 16, not 16.67.
        const uint64_t frameMs = 1000u / static_cast<unsigned>(fps);
        uint64_t now = SDL_GetTicks64();
        // The test also keeps the unsigned subtraction from wrapping when the frame ran late.
        if (now - last < frameMs) SDL_Delay(static_cast<uint32_t>(frameMs - (now - last)));
        // Read again so that dt includes the wait; a 3 s stall still steps only 0.1 s.
        now = SDL_GetTicks64();
        const float dt = std::min(0.1f, static_cast<float>(now - last) / 1000.0f);
        last = now;
        sdk::stepUnlessCovered(world, services.screen(), dt);
        audio.update(world);
        window->clear();
        painter.paint(world, window->pixelBox(), input.pressed());
        // Painted after the game so that it lies on top.
        overlay.paint(painter);
        // Tried once, on the first frame drawn at or after one unscaled second, before it is
        // presented.
        if (!options.screenshot.empty() && !savedScreenshot && world.unscaledTime() >= 1.0) {
            if (std::string why = window->saveScreenshot(options.screenshot); !why.empty())
                engine::Log::error(why);
            savedScreenshot = true;
        }
        window->present();
    }
    // Both ways out of the loop reach this.
    world.settings().flush();
    return 0;
}

}  // namespace app
