// The game program: the window where there is a display, the headless runner with --headless.
#include <cstdio>
#include <string>
#include <vector>

#include "app/common/data_dir.hpp"
#include "app/common/options.hpp"
#include "app/common/version.hpp"
#include "app/headless/headless.hpp"
#include "app/window/display.hpp"
#include "app/window/window_runner.hpp"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const app::ParsedOptions parsed = app::parseOptions(args);
    if (!parsed.options) {
        std::fprintf(stderr, "horserace: %s\n", parsed.error.c_str());
        return 2;
    }
    const app::Options& options = *parsed.options;
    if (options.help) {
        std::fputs(app::usage().c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::puts(app::versionLine().c_str());
        return 0;
    }
    // One copy of the game a data folder: each would write its own cached copy of the progress.
    const app::DataDirClaim claim = app::claimDataDir(app::resolveDataDir(options.dataDir));
    if (!claim.error.empty()) {
        std::fprintf(stderr, "horserace: %s\n", claim.error.c_str());
        return 2;
    }
    if (!claim.warning.empty()) std::fprintf(stderr, "horserace: %s\n", claim.warning.c_str());
    if (options.headless) return app::runHeadless(options);
    if (!options.script.empty() || options.autoplay) {
        std::fprintf(stderr, "horserace: --script and --autoplay play headless; add --headless\n");
        return 2;
    }
    if (!app::displayAvailable()) {
        std::fprintf(stderr, "%s\n", app::noDisplayMessage().c_str());
        return 2;
    }
    return app::runWindow(options);
}
