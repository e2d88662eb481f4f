#include "app/window/frame_saver.hpp"

#include <cstdio>

#include "app/window/view/ad_overlay.hpp"
#include "app/window/view/game_view.hpp"
#include "app/window/window.hpp"
#include "engine/log.hpp"

namespace app {

struct FrameSaver::Drawing {
    Drawing(sdk::Services& services, std::unique_ptr<Window> w)
        : window(std::move(w)), view(window->renderer()), overlay(services.screen(), services.networkA()) {
        if (window->gl()) view.use3d(*window->gl());
    }
    std::unique_ptr<Window> window;
    GameView view;
    AdOverlay overlay;
};

std::unique_ptr<FrameSaver> FrameSaver::open(const Options& options, sdk::Services& services,
                                             std::string& error) {
    if (options.screenshotEvery <= 0 && options.screenshot.empty()) return nullptr;
    std::error_code ec;
    if (!options.screenshotDir.empty()) std::filesystem::create_directories(options.screenshotDir, ec);
    if (ec) {
        error = "--screenshot-dir: cannot make " + options.screenshotDir + ": " + ec.message();
        return nullptr;
    }
    std::unique_ptr<Window> window = Window::open({.offscreen = true, .threeD = true});
    if (!window) {
        error = "screenshots: cannot draw offscreen";
        return nullptr;
    }
    return std::unique_ptr<FrameSaver>(
        new FrameSaver(options, std::make_unique<Drawing>(services, std::move(window))));
}

FrameSaver::FrameSaver(const Options& options, std::unique_ptr<Drawing> drawing)
    : options_(options), drawing_(std::move(drawing)) {}

FrameSaver::~FrameSaver() = default;

void FrameSaver::afterFrame(const engine::World& world) {
    if (options_.screenshotEvery <= 0 || world.time() < next_) return;
    next_ += options_.screenshotEvery;
    char name[32];
    std::snprintf(name, sizeof name, "frame-%04d.png", saved_);
    if (save(world, std::filesystem::path(options_.screenshotDir) / name)) ++saved_;
}

void FrameSaver::atEnd(const engine::World& world) {
    if (!options_.screenshot.empty()) save(world, options_.screenshot);
    if (options_.screenshotEvery > 0)
        engine::Log::info("screenshots: " + std::to_string(saved_) + " frames in " + options_.screenshotDir);
}

bool FrameSaver::save(const engine::World& world, const std::filesystem::path& file) {
    Window& window = *drawing_->window;
    window.clear();
    drawing_->view.draw(world, window.pixelBox(), nullptr, &drawing_->overlay);
    const std::string why = window.saveScreenshot(file);
    if (!why.empty()) engine::Log::error(why);
    return why.empty();
}

}  // namespace app
