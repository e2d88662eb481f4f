// A store holding extreme values (a hand-edited or damaged file): a whole race on them never wraps a sum
// nor names a horse that does not exist.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/app/run_game.hpp"
#include "tests/support/platform.hpp"

namespace {

using app_testing::journey;
using app_testing::quoted;
using app_testing::runGame;

// Changes only the first match. A missing text fails the test through EXPECT, since ASSERT cannot
// be used in a function that returns a value, and the text comes back unchanged.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

TEST(ExtremeValues, AWinOnTheLargestCoinsAndHorseIndexSaturatesAndNamesTheRacedHorse) {
    SKIP_WITHOUT_OS("start the game program");
    testing_support::TempDir data;
    std::stringstream firstWin;
    firstWin << std::ifstream(journey("first_win.txt")).rdbuf();
    // The keys are set ahead of the journey's own steps. 2147483600 leaves room for just 47 more
    // coins below the int32 maximum, so the win's sum has to stop at 2147483647.
    std::string script =
        "set-key Total_Cash int 2147483600\nset-key StoreObject_Selected int 2147483647\n" + firstWin.str();
    script = replaced(script, "expect-key Total_Cash 750\n",
                      "expect-key Total_Cash 2147483647\nexpect-log analytics event win_1horse_1\n");
    const auto file = data.path() / "extreme.txt";
    std::ofstream(file) << script;
    const auto run = runGame("--seed 7 --script " + quoted(file.string()), data.path());
    // On failure, shows the last 3000 characters; the size check keeps the unsigned subtraction
    // from wrapping on shorter output.
    EXPECT_EQ(run.exitCode, 0) << run.err
                               << run.out.substr(run.out.size() > 3000 ? run.out.size() - 3000 : 0);
    // Adding one to index 2147483647 with wrapping would give a negative number, printed after
    // "horse_" with a minus sign.
    EXPECT_FALSE(run.printed("horse_-")) << "an event named a horse that does not exist";
}

}  // namespace
