// What one frame of the 3D view costs, offscreen through EGL (on Mesa's llvmpipe where there is no
// GPU): the race twelve seconds in with its interface on top, at the window's 960x540, at 1920x1080 and
// at a phone's 2532x1170, with and without the shadow blobs, with and without 4x multisampling, and at
// both ends of the device gate (a phone of 8 GB, one of 1.5 GB); and the menu, its UI laid over the 3D
// frame, at 960x540 and the phone's size. A frame counts until GL has finished it.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/window/render3d/race_renderer.hpp"
#include "app/window/view/game_view.hpp"
#include "app/window/window.hpp"
#include "content/game_content.hpp"
#include "engine/log.hpp"
#include "engine/world.hpp"

namespace {

struct Scene {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "horserace-bench-3d";
    std::unique_ptr<engine::World> world;

    Scene(int scene, float seconds, int deviceMB = 4096) {
        std::filesystem::create_directories(dir);
        std::filesystem::remove(dir / "settings.db");
        engine::WorldOptions options;
        options.settingsPath = dir / "settings.db";
        world = std::make_unique<engine::World>(options);
        world->app().setDeviceMemoryMB(deviceMB);
        world->app().setTextureLimit(deviceMB <= 2500 ? 3 : 1);  // as the device gate sets it
        world->setBuildList(content::buildList(nullptr));
        world->loadSceneNow(scene);
        for (float t = 0; t < seconds; t += 1.0f / 60) world->step(1.0f / 60);
    }
};

constexpr int kWarmUpFrames = 3;

// quality: 0 the device's own, 1 with shadows, 2 without; multisample for 1 and 2.
void drawFrames(benchmark::State& state, int scene, float seconds, int width, int height, int quality,
                int deviceMB = 4096, bool multisample = false) {
    engine::LogCapture quiet;
    Scene s(scene, seconds, deviceMB);
    auto window = app::Window::open({.width = width, .height = height, .offscreen = true, .threeD = true});
    if (!window || !window->gl()) {
        state.SkipWithError("no OpenGL ES 3 offscreen");
        return;
    }
    app::GameView view(window->renderer());
    view.painter().reportTo(window->paintedTiles());
    if (!view.use3d(*window->gl())) {
        state.SkipWithError("no 3D view");
        return;
    }
    if (quality > 0) view.renderer3d()->setQuality({.shadows = quality == 1, .multisample = multisample});
    auto frame = [&] {
        window->clear();
        view.draw(*s.world, window->pixelBox());
        window->present();
    };
    // The driver compiles its shaders on their first draws: those frames are not the ones measured.
    for (int k = 0; k < kWarmUpFrames; ++k) frame();
    for (auto _ : state) frame();
}

void BM_Draw3dRace(benchmark::State& state) {
    drawFrames(state, content::kRaceScene, 12.0f, static_cast<int>(state.range(0)),
               static_cast<int>(state.range(1)), static_cast<int>(state.range(2)), 4096, state.range(3) != 0);
}
BENCHMARK(BM_Draw3dRace)
    ->ArgNames({"width", "height", "shadows1_none2", "multisample"})
    ->Args({960, 540, 1, 0})
    ->Args({960, 540, 1, 1})
    ->Args({960, 540, 2, 0})
    ->Args({1920, 1080, 1, 0})
    ->Args({1920, 1080, 1, 1})
    ->Args({1920, 1080, 2, 0})
    ->Args({2532, 1170, 1, 0})  // a phone of 844x390 points at three pixels a point
    ->Unit(benchmark::kMillisecond);

void BM_Draw3dRaceOnDevice(benchmark::State& state) {
    drawFrames(state, content::kRaceScene, 12.0f, 960, 540, 0, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_Draw3dRaceOnDevice)->ArgName("deviceMB")->Arg(8192)->Arg(1536)->Unit(benchmark::kMillisecond);

void BM_Draw3dMenu(benchmark::State& state) {
    drawFrames(state, content::kMenuScene, 1.0f, static_cast<int>(state.range(0)),
               static_cast<int>(state.range(1)), 0);
}
BENCHMARK(BM_Draw3dMenu)
    ->ArgNames({"width", "height"})
    ->Args({960, 540})
    ->Args({2532, 1170})
    ->Unit(benchmark::kMillisecond);

}  // namespace
