#pragma once
// The frames a headless run leaves behind: drawn offscreen, as the window would show them, every so
// many seconds of game time (--screenshot-every, --screenshot-dir), and the last one (--screenshot).
// Nothing of SDL's video is started: the frames are drawn into memory. This is the one part of the
// window that the headless runner uses.
#include <filesystem>
#include <memory>
#include <string>

#include "app/common/options.hpp"
#include "engine/world.hpp"
#include "sdk/services.hpp"

namespace app {

class FrameSaver {
public:
    // nullptr when no frames are asked for, or with one line in error when they cannot be saved.
    static std::unique_ptr<FrameSaver> open(const Options& options, sdk::Services& services,
                                            std::string& error);
    ~FrameSaver();
    FrameSaver(const FrameSaver&) = delete;
    FrameSaver& operator=(const FrameSaver&) = delete;

    // After each frame: saves one when its time has come.
    void afterFrame(const engine::World& world);
    void atEnd(const engine::World& world);

private:
    struct Drawing;
    FrameSaver(const Options& options, std::unique_ptr<Drawing> drawing);
    bool save(const engine::World& world, const std::filesystem::path& file);

    const Options& options_;
    std::unique_ptr<Drawing> drawing_;  // the offscreen window, its view and the ad overlay
    double next_ = 0.0;
    int saved_ = 0;
};

}  // namespace app
