/*
 * Draws the game's frames into an offscreen window and writes them out as pictures.
 * openFrameSaver() makes the folder and the window first and hands over a saver only when neither
 * failed; afterFrame() then saves at set steps of world time and atEnd() saves the closing
 * picture, both through save().
 */
#include "app/window/frame_saver.hpp"

#include <cstdio>
#include <filesystem>

#include "app/window/view/ad_overlay.hpp"
#include "app/window/view/game_view.hpp"
#include "app/window/window.hpp"
#include "engine/log.hpp"
#include "engine/world.hpp"
#include "sdk/services.hpp"

namespace app {
namespace {

class FrameSaver : public HeadlessFrames {
public:
    FrameSaver(const Options& options, sdk::Services& services, std::unique_ptr<Window> window)
        : options_(options),
          window_(std::move(window)),
          view_(window_->renderer()),
          overlay_(services.screen(), services.networkA()) {
        if (window_->gl()) view_.use3d(*window_->gl());
        view_.painter().reportTo(window_->paintedTiles());
    }

    void afterFrame(const engine::World& world) override {
        if (options_.screenshotEvery <= 0 || world.time() < next_) return;
        // Stepping from the due time, not from the current one, keeps late frames from shifting
        // the rest: at an interval of 0.5, a picture due at 0.5 but taken at 0.52 still leaves the
        // next due at 1.0.
        next_ += options_.screenshotEvery;
        char name[32];
        std::snprintf(name, sizeof name, "frame-%04d.png", saved_);
        // The number moves on only after a successful save, so a failed picture's name is used
        // again and the numbering has no gaps.
        if (save(world, std::filesystem::path(options_.screenshotDir) / name)) ++saved_;
    }

    void atEnd(const engine::World& world) override {
        if (!options_.screenshot.empty()) save(world, options_.screenshot);
        if (options_.screenshotEvery > 0)
            engine::Log::info("screenshots: " + std::to_string(saved_) + " frames in " +
                              options_.screenshotDir);
    }

private:
    bool save(const engine::World& world, const std::filesystem::path& file) {
        window_->clear();
        view_.draw(world, window_->pixelBox(), nullptr, &overlay_);
        const std::string why = window_->saveScreenshot(file);
        if (!why.empty()) engine::Log::error(why);
        return why.empty();
    }

    // Held by reference, so the caller's options must outlive the saver.
    const Options& options_;
    // Declared before view_, which is built from this window's renderer and is therefore destroyed
    // before it.
    std::unique_ptr<Window> window_;
    GameView view_;
    AdOverlay overlay_;
    double next_ = 0.0;
    int saved_ = 0;
};

}  // namespace

std::unique_ptr<HeadlessFrames> openFrameSaver(const Options& options, sdk::Services& services,
                                               std::string& error) {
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
    return std::make_unique<FrameSaver>(options, services, std::move(window));
}

}  // namespace app
