#include "app/headless/headless.hpp"

#include <fmt/format.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>

#include "app/common/ad_label.hpp"
#include "app/common/game_bindings.hpp"
#include "app/common/game_run.hpp"
#include "app/common/version.hpp"
#include "app/headless/autoplayer.hpp"
#include "app/headless/run_output.hpp"
#include "app/headless/script.hpp"
#include "app/headless/script_driver.hpp"
#include "app/headless/sound_recorder.hpp"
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

}  // namespace

int runHeadless(const Options& options, const HeadlessFramesMaker& makeFrames) {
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

    std::unique_ptr<HeadlessFrames> frames;
    if (options.screenshotEvery > 0 || !options.screenshot.empty()) {
        if (!makeFrames)
            return badInput(
                "screenshots need the full program (horserace); horserace-headless draws nothing");
        std::string framesError;
        frames = makeFrames(options, services, framesError);
        if (!frames) return badInput(framesError);
    }

    std::unique_ptr<SoundRecorder> sound;
    if (!options.audioOut.empty()) {
        std::string soundError;
        sound = SoundRecorder::open(options.audioOut, soundError);
        if (!sound) return badInput(soundError);
    }

    std::string outputError;
    std::unique_ptr<RunOutput> output = RunOutput::open(options, outputError);
    if (!output) return badInput(outputError);
    LogLines log;  // for a script's expect-log; a run without one keeps no lines
    if (!script) log.stopKeeping();
    // Under --quiet alone nobody reads an ordinary line, so none is even formatted.
    engine::Log::setSink(
        [&log, &output](engine::LogLevel level, std::string_view line) {
            output->logLine(level, line);
            log.add(line);
        },
        output->keepsLog() || script.has_value());
    engine::Log::info(versionLine());  // a log says first which build wrote it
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
            const bool stepped = sdk::stepUnlessCovered(world, services.screen(), options.step);
            if (sound && stepped) sound->afterFrame(world);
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
        if (sound && !sound->close()) {
            engine::Log::error("--audio-out: cannot write " + engine::quote(options.audioOut, 200));
            exitCode = 1;
        }
        world.settings().flush();
    }
    engine::Log::setSink({});
    output->flush();
    return exitCode;
}

}  // namespace app
