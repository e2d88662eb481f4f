// What one frame of the window costs to draw, offscreen at the window's 960x540 with SDL's software
// renderer: the menu (the UI only), and the race seen from above (course, rails, zones, horses,
// names, minimap) under its interface.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/window/view/game_view.hpp"
#include "app/window/window.hpp"
#include "content/game_content.hpp"
#include "engine/log.hpp"
#include "engine/world.hpp"

namespace {

struct WindowScene {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "horserace-bench";
    std::unique_ptr<engine::World> world;

    WindowScene(int scene, float seconds) {
        std::filesystem::create_directories(dir);
        std::filesystem::remove(dir / "settings.db");
        engine::WorldOptions options;
        options.settingsPath = dir / "settings.db";
        world = std::make_unique<engine::World>(options);
        world->setBuildList(content::buildList(nullptr));
        world->loadSceneNow(scene);
        for (float t = 0; t < seconds; t += 1.0f / 60) world->step(1.0f / 60);
    }
};

void drawFrames(benchmark::State& state, int scene, float seconds) {
    engine::LogCapture quiet;
    WindowScene s(scene, seconds);
    auto window = app::Window::open({.offscreen = true});
    app::GameView view(window->renderer());
    for (auto _ : state) {
        window->clear();
        view.draw(*s.world, window->pixelBox());
        window->present();
    }
}

void BM_DrawMenu(benchmark::State& state) {
    drawFrames(state, content::kMenuScene, 1.0f);
}
BENCHMARK(BM_DrawMenu)->Unit(benchmark::kMillisecond);

// Twelve seconds in: the field running in a bend, the start slider gone, the joystick up.
void BM_DrawRace(benchmark::State& state) {
    drawFrames(state, content::kRaceScene, 12.0f);
}
BENCHMARK(BM_DrawRace)->Unit(benchmark::kMillisecond);

}  // namespace
