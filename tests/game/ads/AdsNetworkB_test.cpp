// Network B's placements inside real frames: a rewarded video pays only when completed, each outcome
// reloads what it should, a rewarded video network B cannot show falls back to network A's rewarded ad,
// and start-up failures are logged.
#include <gtest/gtest.h>

#include "tests/game/ads/ad_networks_fixture.hpp"

using namespace ads_testing;
using Kind = sdk::NetworkB::Call::Kind;
using Outcome = sdk::VideoOutcome;

namespace {

using AdsNetworkB = AdNetworks;

// Loads of `placement` that network B was asked for after the last show of it.
int loadsAfterShow(sdk::NetworkB& b, const std::string& placement) {
    // The count starts again at every show, which leaves out the start-up load and any other made
    // before it: Load, Show, Load gives 1. If the placement was never shown, all its loads are
    // counted.
    int loads = 0;
    for (const auto& c : b.calls()) {
        if (c.placement != placement) continue;
        if (c.kind == Kind::Show) loads = 0;
        if (c.kind == Kind::Load) ++loads;
    }
    return loads;
}

// Payment and reload are separate decisions. An undetermined outcome pays nothing yet reloads,
// while a skipped video does neither.
TEST_F(AdsNetworkB, ARewardedVideoPaysWhenCompletedAndIsReloadedUnlessSkipped) {
    struct Case {
        Outcome outcome;
        bool paid;
        int reloads;
    };
    const Case cases[] = {
        {Outcome::Completed, true, 1}, {Outcome::Skipped, false, 0}, {Outcome::Undetermined, false, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(sdk::name(c.outcome)));
        closeGate();
        AdRun r;
        // The outcome belongs to the simulated network's profile and is set before the run is
        // built.
        r.profile().bOutcome = c.outcome;
        r.build(AdScene().withWallet());
        r.settle();
        // The key at 1 marks a reward the store is waiting for. Paying it adds 200 coins and sets
        // the key back to 0; without a payment it stays at 1.
        r.store().setInt("watchvideomain", 1);
        engine::LogCapture log;
        r.ads->ShowZeltaRewardVideoAd();
        EXPECT_EQ(r.onScreen(), "B Rewarded video");
        EXPECT_EQ(log.lines(), (std::vector<std::string>{"Loading Ad: video"}));
        r.untilClear();

        EXPECT_EQ(r.store().getInt("Total_Cash"), c.paid ? 200 : 0);
        EXPECT_EQ(r.store().getInt("watchvideomain"), c.paid ? 0 : 1);
        EXPECT_EQ(countLines(log, "Zelta Ads Rewarded Ad Completed"), c.paid ? 1 : 0);
        EXPECT_EQ(loadsAfterShow(r.networkB(), "video"), c.reloads);
    }
}

// The same reward key is left pending here on purpose. If the interstitial's completion were
// treated like the rewarded video's, the key would drop to 0 and 200 coins would appear.
TEST_F(AdsNetworkB, TheInterstitialVideoPaysNothingAndIsReloadedWhateverItsOutcome) {
    for (Outcome outcome : {Outcome::Completed, Outcome::Skipped, Outcome::Undetermined}) {
        SCOPED_TRACE(std::string(sdk::name(outcome)));
        closeGate();
        AdRun r;
        r.profile().bOutcome = outcome;
        r.build(AdScene().withWallet());
        r.settle();
        r.store().setInt("watchvideomain", 1);
        EXPECT_TRUE(r.ads->ShowZeltaAds());
        EXPECT_EQ(r.onScreen(), "B Interstitial Interstitial_Android");
        r.untilClear();
        EXPECT_EQ(r.store().getInt("watchvideomain"), 1);
        EXPECT_EQ(r.store().getInt("Total_Cash"), 0);
        // One reload for each of the three outcomes, unlike the rewarded video, which is not
        // reloaded after a skip.
        EXPECT_EQ(loadsAfterShow(r.networkB(), "Interstitial_Android"), 1);
    }
}

TEST_F(AdsNetworkB, ARewardedVideoThatFailsToShowIsReplacedByNetworkAsRewardedAd) {
    struct Case {
        const char* what;
        // 1.0 lets network A's loads bring an ad, 0.0 leaves it with none, so the fallback has
        // nothing to show.
        double aFill;
        bool paid;
    };
    const Case cases[] = {{"network A's rewarded ad loaded", 1.0, true},
                          {"network A has none either", 0.0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        closeGate();
        AdRun r;
        // Network B starts and loads as usual but fails at the moment of showing, so the fallback
        // is reached through the show's error.
        r.profile().bShowOk = false;
        r.profile().aFill = c.aFill;
        r.build(AdScene().withWallet());
        r.settle();
        r.store().setInt("watchvideomain", 1);
        engine::LogCapture log;
        r.ads->ShowZeltaRewardVideoAd();
        r.ticks(1);  // the failure comes at the next frame
        EXPECT_TRUE(
            log.contains("Error showing Ad Unit video: PlaybackFailed - the video could not be played"));
        // `paid` also tells whether a replacement came up, since network A's ad is the only way to
        // a payment in this test.
        EXPECT_EQ(r.onScreen(), c.paid ? std::string("A Rewarded ") + kRewardedUnit : "");
        r.untilClear();
        EXPECT_EQ(r.store().getInt("Total_Cash"), c.paid ? 200 : 0);
        // When neither network can show an ad the reward stays pending, and the key is not used
        // up.
        EXPECT_EQ(r.store().getInt("watchvideomain"), c.paid ? 0 : 1);
        // Network A's ad pays the same 200 coins, but the completion line belongs to network B's
        // video and must not appear.
        EXPECT_EQ(countLines(log, "Zelta Ads Rewarded Ad Completed"), 0);
    }
}

// Both the load and the show are refused when network B never started. The player still gets the
// ad and the coins, because the show's error leads to network A.
TEST_F(AdsNetworkB, AFailedStartUpIsLoggedAndTheRewardedVideoStillFallsBackToNetworkA) {
    run.profile().bStartOk = false;
    engine::LogCapture log;
    run.build(AdScene().withWallet());
    run.settle();
    EXPECT_TRUE(log.contains("Zelta Ads Initialization Failed: InternalError - network B could not start"));
    EXPECT_FALSE(log.contains("Zelta Ads initialization complete."));
    // The start-up loads depend on a successful start, so after a failed one no load reaches the
    // network.
    EXPECT_EQ(run.callsB(Kind::Load, "video"), 0);

    run.store().setInt("watchvideomain", 1);
    run.ads->ShowZeltaRewardVideoAd();
    // One frame for the errors to be reported and for the fallback ad to come up.
    run.ticks(1);
    EXPECT_TRUE(log.contains("Error loading Ad Unit video: NotStarted - network B is not started"));
    EXPECT_TRUE(log.contains("Error showing Ad Unit video: NotStarted - network B is not started"));
    EXPECT_EQ(run.onScreen(), std::string("A Rewarded ") + kRewardedUnit);
    run.untilClear();
    EXPECT_EQ(run.store().getInt("Total_Cash"), 200);
}

// The log and the network's own record are compared: the lines show the order and the names, the
// call counts show that each placement was loaded just once.
TEST_F(AdsNetworkB, StartUpLoadsBothPlacementsAndEachLoadingLineNamesItsPlacement) {
    engine::LogCapture log;
    run.build();
    run.ticks(1);
    std::vector<std::string> loading;
    // Start-up logs other lines too; keeping those with this prefix preserves their order.
    for (const auto& line : log.lines())
        if (line.starts_with("Loading Ad: ")) loading.push_back(line);
    EXPECT_EQ(loading, (std::vector<std::string>{"Loading Ad: Interstitial_Android", "Loading Ad: video"}));
    EXPECT_EQ(run.callsB(Kind::Load, "Interstitial_Android"), 1);
    EXPECT_EQ(run.callsB(Kind::Load, "video"), 1);
}

}  // namespace
