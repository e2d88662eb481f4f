// The game program: the window where there is a display, the headless runner with --headless.
#include <cstdio>
#include <string>
#include <vector>

#include "app/common/options.hpp"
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
