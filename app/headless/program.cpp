/*
 * Turns a command line into an exit code in stages, each of which can end the run: parsing, help,
 * version, the claim on the data folder, then headless play or the window. Help and version return
 * before the claim, so neither depends on the folder. A problem found here goes to standard error
 * and gives 2; past that, the code is what the chosen runner returns.
 */
#include "app/headless/program.hpp"

#include <cstdio>

#include "app/common/data_dir.hpp"
#include "app/common/version.hpp"
#include "app/headless/headless.hpp"

namespace app {

int runProgram(std::vector<std::string> args, const WindowFrontEnd* window) {
    // Without a front-end, window is null and the lines after the headless branch would
    // dereference it; the added flag sends such a run into that branch.
    if (!window) args.insert(args.begin(), "--headless");
    const ParsedOptions parsed = parseOptions(args);
    if (!parsed.options) {
        std::fprintf(stderr, "horserace: %s\n", parsed.error.c_str());
        return 2;
    }
    const Options& options = *parsed.options;
    if (options.help) {
        if (!window)
            std::fputs(
                "horserace-headless: the game with no window; --headless is implied, and the\n"
                "screenshot options need the full program, horserace.\n",
                stdout);
        std::fputs(usage().c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::puts(versionLine().c_str());
        return 0;
    }
    // One copy of the game a data folder: each would write its own cached copy of the progress.
    const DataDirClaim claim = claimDataDir(resolveDataDir(options.dataDir));
    if (!claim.error.empty()) {
        std::fprintf(stderr, "horserace: %s\n", claim.error.c_str());
        return 2;
    }
    if (!claim.warning.empty()) std::fprintf(stderr, "horserace: %s\n", claim.warning.c_str());
    if (options.headless) return runHeadless(options, window ? window->frames : HeadlessFramesMaker{});
    if (!options.script.empty() || options.autoplay) {
        std::fprintf(stderr, "horserace: --script and --autoplay play headless; add --headless\n");
        return 2;
    }
    if (!window->displayAvailable()) {
        std::fprintf(stderr, "%s\n", window->noDisplayMessage().c_str());
        return 2;
    }
    return window->run(options);
}

}  // namespace app
