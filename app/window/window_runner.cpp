#include "app/window/window_runner.hpp"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "app/common/data_dir.hpp"
#include "app/common/version.hpp"
#include "app/window/capped_log_file.hpp"
#include "app/window/display.hpp"
#include "app/window/window.hpp"
#include "app/window/window_game.hpp"
#include "engine/log.hpp"

namespace app {
namespace {

// SDL's video, started here to ask which driver it took; the window's own start shares it.
class VideoProbe {
public:
    VideoProbe() : started_(start()) {}
    ~VideoProbe() {
        if (started_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    VideoProbe(const VideoProbe&) = delete;
    VideoProbe& operator=(const VideoProbe&) = delete;
    // No video at all, or only a driver that shows nothing.
    bool unreachable() const {
        if (!started_) return !std::getenv("SDL_VIDEODRIVER");  // a driver asked for says why it failed
        return windowWouldBeInvisible(SDL_GetCurrentVideoDriver());
    }

private:
    static bool start() {
        // With only an X display named, X is the one driver to try: a Wayland attempt would print its
        // own complaint about the session before ours.
        if (!std::getenv("SDL_VIDEODRIVER") && std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
            SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
        return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    }

private:
    bool started_;
};

int playInWindow(const Options& options) {
    const VideoProbe video;
    if (video.unreachable()) {
        std::fprintf(stderr, "%s\n", unreachableDisplayMessage().c_str());
        return 2;
    }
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
        // The work of the frame, without the wait for the frame rate's cap.
        game->frameTook(static_cast<float>(SDL_GetTicks64() - now) / 1000.0f);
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

}  // namespace

WindowLog::WindowLog(const std::filesystem::path& dataDir) {
    std::string error;
    file_ = CappedLogFile::open(dataDir / kWindowLogName, error);
    if (!file_) std::fprintf(stderr, "horserace: %s; only errors are shown\n", error.c_str());
    engine::Log::setSink([file = file_.get()](engine::LogLevel level, std::string_view line) {
        if (file) file->add(line);
        if (level == engine::LogLevel::Error)
            std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    });
    engine::Log::info(versionLine());  // each run's lines in window.log begin with what made them
}

WindowLog::~WindowLog() {
    engine::Log::setSink({});
}

int runWindow(const Options& options) {
    // The window game keeps the engine's log in the data folder and shows a person only the errors.
    const WindowLog log(resolveDataDir(options.dataDir));
    return playInWindow(options);
}

}  // namespace app
