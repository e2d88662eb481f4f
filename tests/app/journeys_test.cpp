// Whole journeys through the game, headless, each from a fresh data folder: the scripts in journeys/
// play a player's way through the scenes and check what the game shows and stores on the way.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/app/run_game.hpp"
#include "tests/support/case_names.hpp"
#include "tests/support/platform.hpp"

using app_testing::journey;
using app_testing::quoted;
using app_testing::runGame;

namespace {

// The parameter is a script's file name, which journey() turns into the path handed to the game.
class Journey : public ::testing::TestWithParam<const char*> {};

TEST_P(Journey, PlaysThroughWithEveryExpectationMet) {
    SKIP_WITHOUT_OS("start the game program");
    testing_support::TempDir data;
    const auto run = runGame("--script " + quoted(journey(GetParam())), data.path());
    // On failure only the last 2000 characters of output are shown. The size check matters because
    // the subtraction is unsigned: with 500 characters, size() - 2000 would wrap to a huge offset
    // and substr would throw std::out_of_range.
    EXPECT_EQ(run.exitCode, 0) << run.err
                               << run.out.substr(run.out.size() > 2000 ? run.out.size() - 2000 : 0);
}

// Scripts are not searched for: a new one runs here only once its name is in this list.
INSTANTIATE_TEST_SUITE_P(Scripts, Journey,
                         ::testing::Values("first_win.txt", "pause_home_and_back.txt", "buy_a_horse.txt",
                                           "skip_with_video.txt", "skip_when_network_b_fails.txt",
                                           "skip_far_ahead.txt", "damaged_current_level.txt"),
                         testing_support::CaseName());

TEST(Runner, TheSameSeedAndScriptGiveTheSameOutputByteForByte) {
    SKIP_WITHOUT_OS("start the game program");
    // Two folders, so the second run cannot start from what the first one stored.
    testing_support::TempDir a, b;
    const std::string args = "--seed 7 --script " + quoted(journey("first_win.txt"));
    const auto first = runGame(args, a.path());
    const auto second = runGame(args, b.path());
    ASSERT_EQ(first.exitCode, 0);
    EXPECT_EQ(first.out, second.out);
    // Two runs that printed nothing would compare equal too, so the output must also be of some
    // length.
    EXPECT_GT(first.out.size(), 1000u);
}

TEST(Runner, AutoplayFinishesEveryRaceAndClimbsLevels) {
    SKIP_WITHOUT_OS("start the game program");
    testing_support::TempDir data;
    const auto run = runGame("--autoplay --races 3", data.path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(run.printed("autoplay: race 3 won"));
    EXPECT_TRUE(run.printed("analytics event win_3horse_1"));
}

TEST(Runner, BadScriptsStopBeforeAnyFrameWithTheLineAndTheReason) {
    SKIP_WITHOUT_OS("start the game program");
    testing_support::TempDir data;
    struct Case {
        const char* script;
        const char* says;
    };
    const Case cases[] = {
        {"wait 1\nfly away\n", "line 2: unknown command \"fly\""},
        {"# fine\ncall Nobody.Nothing\n",
         "line 2: no operation \"Nobody.Nothing\" can be called from a script"},
        {"call modeselection.Select_Level\n", "line 1: modeselection.Select_Level takes one whole number"},
        {"ads b.outcome maybe\n", "line 1:"},
        {"steer 3 1\n", "line 1: steer needs X from -1 to 1"},
        {"call ShopManager.Add_Coins 4294967396\n",
         "line 1: ShopManager.Add_Coins takes one whole number from -2147483648 to 2147483647, not "
         "\"4294967396\""},
    };
    for (const Case& c : cases) {
        const auto file = data.path() / "bad.txt";
        // The unnamed stream closes at the end of this statement, so the text is on disk before
        // the game opens it. Each case overwrites the file of the one before.
        std::ofstream(file) << c.script;
        const auto run = runGame("--script " + quoted(file.string()), data.path());
        EXPECT_EQ(run.exitCode, 2) << c.script;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "") << "no frame may run before the script is checked";
    }
    // none.txt is never written, and an unreadable script ends with the same code 2 as a malformed
    // one.
    const auto missing = runGame("--script " + quoted((data.path() / "none.txt").string()), data.path());
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_NE(missing.err.find("cannot read the script"), std::string::npos);
}

TEST(Runner, BadOptionsGiveExitCodeTwoAndOneLine) {
    SKIP_WITHOUT_OS("start the game program");
    testing_support::TempDir data;
    // The race count is refused on its own here, though the autoplay test above passes it together
    // with --autoplay.
    for (const char* args : {"--races 3", "--seed many", "--ads a.fill=2", "--frobnicate"}) {
        const auto run = runGame(args, data.path());
        EXPECT_EQ(run.exitCode, 2) << args;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
}

// Code 1 means the script ran and an expectation failed, while code 2 means the script or the
// options were refused.
TEST(Runner, AFailedExpectationExitsWithOneAndSaysWhatItFound) {
    SKIP_WITHOUT_OS("start the game program");
    testing_support::TempDir data;
    const auto file = data.path() / "expect.txt";
    std::ofstream(file) << "wait 1\nexpect-scene 2\n";
    const auto run = runGame("--script " + quoted(file.string()), data.path());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.printed("line 2: expected scene 2, found scene 0 (consent)"));
}

// Both ads have loaded by the time the wait of 11 ends, so only the order of the expectations
// decides. In the second case the match on the rewarded ad leaves the earlier interstitial line
// behind it, and in the third the one rewarded line is already used up.
TEST(Runner, ExpectLogReadsOnlyTheLinesSinceThePreviousMatch) {
    SKIP_WITHOUT_OS("start the game program");
    // Network A's interstitial loads, then its rewarded ad, in the first seconds.
    const struct {
        const char* script;
        int exitCode;
    } cases[] = {
        {"wait 11\nexpect-log HandleInterstitialLoaded\nexpect-log HandleRewardedAdLoaded\n", 0},
        {"wait 11\nexpect-log HandleRewardedAdLoaded\nexpect-log HandleInterstitialLoaded\n", 1},
        {"wait 11\nexpect-log HandleRewardedAdLoaded\nexpect-log HandleRewardedAdLoaded\n", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        testing_support::TempDir data;
        const auto file = data.path() / "log.txt";
        std::ofstream(file) << c.script;
        const auto run = runGame("--max-seconds 300 --script " + quoted(file.string()), data.path());
        EXPECT_EQ(run.exitCode, c.exitCode)
            << run.out.substr(run.out.size() > 600 ? run.out.size() - 600 : 0);
        // Code 1 alone could come from another failed expectation, so the message is checked as
        // well.
        if (c.exitCode == 1) {
            EXPECT_TRUE(run.printed("since the last expect-log, found none"));
        }
    }
}

}  // namespace

namespace {

// Counts the full-screen ads the runner said were shown, and the banners network A loaded.
struct AdsSeen {
    // Videos are counted here too, so videos is never more than fullScreen.
    int fullScreen = 0;
    int videos = 0;
    bool bannerLoaded = false;
};
AdsSeen adsOf(const app_testing::Run& run) {
    AdsSeen seen;
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);) {
        // rfind from position 0 can match only at the start of the line, so the same words further
        // along do not count.
        if (line.rfind("ad on screen: ", 0) == 0) {
            ++seen.fullScreen;
            if (line.find("video") != std::string::npos) ++seen.videos;
        }
        // The whole line must be equal, so a line that merely contains this text is not taken for
        // a banner.
        if (line == "HandleAdLoaded event received") seen.bannerLoaded = true;
    }
    return seen;
}

TEST(DeviceGate, SmallPhonesShowFewerAdsOverTheSameTwoRaces) {
    SKIP_WITHOUT_OS("start the game program");
    struct Case {
        int memoryMB;
        bool anyAds;
        bool videos;
    };
    // One size for each outcome: no ads at 1600 MB, a banner and full-screen ads without video at
    // 2000, and videos as well at 4096. The checks compare presence, not exact counts.
    for (const Case c : {Case{1600, false, false}, Case{2000, true, false}, Case{4096, true, true}}) {
        testing_support::TempDir data;
        const auto run =
            runGame("--autoplay --races 2 --ads ad.seconds=1 --device-memory " + std::to_string(c.memoryMB),
                    data.path());
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const AdsSeen seen = adsOf(run);
        EXPECT_EQ(seen.fullScreen > 0, c.anyAds) << c.memoryMB << " MB";
        EXPECT_EQ(seen.bannerLoaded, c.anyAds) << c.memoryMB << " MB";
        EXPECT_EQ(seen.videos > 0, c.videos) << c.memoryMB << " MB";
        // Missing ads could also mean that none loaded, so the printed line has to show that
        // memory was the reason.
        if (!c.anyAds) {
            EXPECT_TRUE(run.printed("due to memory zelta sdk will not run"));
        }
    }
}

}  // namespace
