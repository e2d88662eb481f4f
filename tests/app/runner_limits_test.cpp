// The headless runner's bounds: real time ends a script that game time never would.
#include <gtest/gtest.h>

#include <fstream>

#include "tests/app/run_game.hpp"
#include "tests/support/platform.hpp"

namespace {

using app_testing::quoted;
using app_testing::runGame;

TEST(RunnerLimits, TheWallClockEndsAScriptThatWouldRunForADayWithExitOneAndWhereItStood) {
    SKIP_WITHOUT_OS("start the game program");
    testing_support::TempDir data;
    const auto file = data.path() / "long.txt";
    std::ofstream(file) << "wait 1\nwait 86400\n";
    // The smallest frame time, so that even an optimised build needs far more than a second for a day.
    const auto run =
        runGame("--step 0.001 --max-wall-seconds 1 --script " + quoted(file.string()), data.path());
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_TRUE(
        run.printed("stopped by the limit of 1 s of real time at line 2 of \"" + file.string() + "\""))
        << run.out.substr(run.out.size() > 2000 ? run.out.size() - 2000 : 0);
}

}  // namespace
