#pragma once
// The game's command line.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    bool headless = false;
    bool autoplay = false;
    int races = -1;                               // --races N: stop after N races (autoplay); -1 no limit
    std::string script;                           // --script FILE
    std::string dataDir;                          // --data-dir DIR; empty: the default data folder
    uint32_t seed = 1;                            // --seed N
    int deviceMemoryMB = 4096;                    // --device-memory MB
    std::string deviceModel = "Simulated Phone";  // --device-model NAME
    std::string ads;                              // --ads k=v,k=v
    float step = 1.0f / 60.0f;                    // --step SECONDS, the headless frame time
    double maxSeconds = -1.0;                     // --max-seconds S of game time; -1 no limit
    double maxWallSeconds = -1.0;                 // --max-wall-seconds S of real time; -1: 300 for a script
    std::string screenshot;                       // --screenshot FILE
    double screenshotEvery = -1.0;                // --screenshot-every S (headless)
    std::string screenshotDir;                    // --screenshot-dir DIR
    std::string audioOut;                         // --audio-out FILE.wav (headless): the mixed sound
    std::string logFile;                          // --log FILE (headless): the engine's log goes there
    bool quiet = false;                           // --quiet (headless): stdout keeps the runner's lines
    bool still = false;                           // --still (window): pictures that match between machines
    bool ghost = false;                           // --ghost (headless): keep and show best runs' ghosts
    bool help = false;
    bool version = false;  // --version
};

struct ParsedOptions {
    std::optional<Options> options;
    std::string error;  // one clear line when options is empty
};

ParsedOptions parseOptions(const std::vector<std::string>& args);  // args without the program name
std::string usage();

}  // namespace app
