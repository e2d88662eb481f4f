#include "app/headless/headless.hpp"

#include <fmt/format.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>

#include "app/common/game_bindings.hpp"
#include "app/common/game_run.hpp"
#include "app/headless/autoplayer.hpp"
#include "app/headless/run_output.hpp"
#include "app/headless/script.hpp"
#include "app/headless/script_driver.hpp"
#include "app/window/view/ad_overlay.hpp"
#include "app/window/view/game_view.hpp"
#include "app/window/window.hpp"
#include "engine/log.hpp"
#include "engine/quote.hpp"
#include "engine/settings_store.hpp"
#include "engine/world.hpp"
#include "sdk/frame_gate.hpp"
#include "sdk/services.hpp"

namespace app {
namespace {

constexpr double kScriptWallSeconds = 300.0;  // a few minutes: far beyond any journey we ship

int badInput(const std::string& message) {
    std::fprintf(stderr, "horserace: %s\n", message.c_str());
    return 2;
}

// The frames a headless run leaves behind: drawn offscreen, as the window would show them, every so
// many seconds of game time (--screenshot-every, --screenshot-dir), and the last one (--screenshot).
// Nothing of SDL's video is started: the frames are drawn into memory.
class FrameSaver {
public:
    // nullptr when no frames are asked for, or with one line in error when they cannot be saved.
    static std::unique_ptr<FrameSaver> open(const Options& options, sdk::Services& services,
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
        return std::unique_ptr<FrameSaver>(new FrameSaver(options, services, std::move(window)));
    }

    // After each frame: saves one when its time has come.
    void afterFrame(const engine::World& world) {
        if (options_.screenshotEvery <= 0 || world.time() < next_) return;
        next_ += options_.screenshotEvery;
        char name[32];
        std::snprintf(name, sizeof name, "frame-%04d.png", saved_);
        if (save(world, std::filesystem::path(options_.screenshotDir) / name)) ++saved_;
    }

    void atEnd(const engine::World& world) {
        if (!options_.screenshot.empty()) save(world, options_.screenshot);
        if (options_.screenshotEvery > 0)
            engine::Log::info("screenshots: " + std::to_string(saved_) + " frames in " +
                              options_.screenshotDir);
    }

private:
    FrameSaver(const Options& options, sdk::Services& services, std::unique_ptr<Window> window)
        : options_(options),
          window_(std::move(window)),
          view_(window_->renderer()),
          overlay_(services.screen(), services.networkA()) {
        if (window_->gl()) view_.use3d(*window_->gl());
    }

    bool save(const engine::World& world, const std::filesystem::path& file) {
        window_->clear();
        view_.draw(world, window_->pixelBox(), nullptr, &overlay_);
        const std::string why = window_->saveScreenshot(file);
        if (!why.empty()) engine::Log::error(why);
        return why.empty();
    }

    const Options& options_;
    std::unique_ptr<Window> window_;
    GameView view_;
    AdOverlay overlay_;
    double next_ = 0.0;
    int saved_ = 0;
};

}  // namespace

int runHeadless(const Options& options) {
    std::string servicesError;
    std::unique_ptr<sdk::Services> servicesOwner = makeServices(options, servicesError);
    if (!servicesOwner) return badInput(servicesError);
    sdk::Services& services = *servicesOwner;

    // The script is read and checked whole before any frame runs.
    OperationTable operations = gameOperations();
    GameControls controls = gameControls(&services);
    std::optional<Script> script;
    if (!options.script.empty()) {
        // Only a regular file: a FIFO would block the read, a folder would read as an empty script.
        std::error_code ec;
        const std::filesystem::file_type type = std::filesystem::status(options.script, ec).type();
        if (type != std::filesystem::file_type::regular && type != std::filesystem::file_type::not_found)
            return badInput("the script " + engine::quote(options.script, 200) + " is not a regular file");
        std::ifstream in(options.script);
        if (!in) return badInput("cannot read the script " + engine::quote(options.script, 200));
        std::stringstream text;
        text << in.rdbuf();
        ParsedScript parsed = parseScript(text.str());
        if (!parsed.script)
            return badInput(engine::quote(options.script, 200) + ": " + parsed.error.message());
        if (ScriptError e = validateScript(*parsed.script, operations, controls); e.line > 0)
            return badInput(engine::quote(options.script, 200) + ": " + e.message());
        script = std::move(parsed.script);
    }

    std::string framesError;
    std::unique_ptr<FrameSaver> frames = FrameSaver::open(options, services, framesError);
    if (!framesError.empty()) return badInput(framesError);

    std::string outputError;
    std::unique_ptr<RunOutput> output = RunOutput::open(options, outputError);
    if (!output) return badInput(outputError);
    LogLines log;  // for a script's expect-log; a run without one keeps no lines
    if (!script) log.stopKeeping();
    engine::Log::setSink([&log, &output](engine::LogLevel level, std::string_view line) {
        output->logLine(level, line);
        log.add(line);
    });
    const AutoPlayer::Report say = [&output](const std::string& line) { output->say(line); };

    int exitCode = 0;
    {
        // A headless run only logs the addresses of links.
        const std::unique_ptr<engine::World> worldOwner = startWorld(options, services, false);
        engine::World& world = *worldOwner;

        std::unique_ptr<ScriptDriver> driver;
        if (script)
            driver = std::make_unique<ScriptDriver>(world, std::move(*script), operations, controls, log);
        std::unique_ptr<AutoPlayer> player;
        if (options.autoplay) player = std::make_unique<AutoPlayer>(options.races, say);

        // Game time stands still during a pause or an ad, so a script could wait forever: real time bounds
        // the run too. The limit is read only between frames and never reaches the game.
        const double wallLimit =
            options.maxWallSeconds > 0 ? options.maxWallSeconds : (script ? kScriptWallSeconds : -1.0);
        const auto startedAt = std::chrono::steady_clock::now();
        bool adShown = false;
        for (;;) {
            if (wallLimit > 0 &&
                std::chrono::duration<double>(std::chrono::steady_clock::now() - startedAt).count() >=
                    wallLimit) {
                const std::string where = driver ? fmt::format(" at line {} of {}", driver->line(),
                                                               engine::quote(options.script, 200))
                                                 : std::string();
                engine::Log::error(
                    fmt::format("stopped by the limit of {} s of real time{}, after {:.2f} s of game "
                                "time in scene {}",
                                wallLimit, where, world.time(), world.activeSceneName()));
                exitCode = 1;
                break;
            }
            if (driver) {
                const ScriptDriver::Status status = driver->beforeFrame();
                if (status == ScriptDriver::Status::Done) break;
                if (status == ScriptDriver::Status::Failed) {
                    engine::Log::error("script " + engine::quote(options.script, 200) + ": " +
                                       driver->failure());
                    exitCode = 1;
                    break;
                }
            }
            if (player && !player->beforeFrame(world)) break;
            sdk::stepUnlessCovered(world, services.screen(), options.step);
            // Say when a full-screen ad comes up: the game's frames stand still until it ends.
            const sdk::ScreenAd* ad = services.screen().covering() ? services.screen().current() : nullptr;
            if (ad && !adShown) say("ad on screen: " + adLabel(*ad));
            adShown = ad != nullptr;
            if (driver) driver->afterFrame(options.step);
            if (frames) frames->afterFrame(world);
            if (world.app().quitRequested()) break;
            if (options.maxSeconds > 0 && world.time() >= options.maxSeconds) {
                say("stopped after " + std::to_string(static_cast<int>(options.maxSeconds)) +
                    " s of game time");
                break;
            }
            if (!driver && !player && options.maxSeconds <= 0) {
                // Nothing drives the game and nothing stops it: play the demo instead of idling forever.
                player = std::make_unique<AutoPlayer>(3, say);
            }
        }
        if (frames) frames->atEnd(world);
        world.settings().flush();
    }
    engine::Log::setSink({});
    output->flush();
    return exitCode;
}

}  // namespace app
