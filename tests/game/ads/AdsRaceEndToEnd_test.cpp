// The race's ad calls, end to end: the skip-level video through the device gate, network B and the
// reward grant back to the race screen controller's skip; the pause screen's banner and sequence.
#include <gtest/gtest.h>

#include "tests/game/ads/ad_networks_fixture.hpp"

using namespace ads_testing;
using game::AdNetwork;

namespace {

using AdsRaceEndToEnd = AdNetworks;

TEST_F(AdsRaceEndToEnd, TheSkipVideoSkipsTheLostLevelWhenItPays) {
    struct Case {
        const char* what;
        int deviceMB;
        sdk::VideoOutcome outcome;
        bool skipped;
    };
    const Case cases[] = {
        {"completed", 4096, sdk::VideoOutcome::Completed, true},
        {"skipped: the key stays pending", 4096, sdk::VideoOutcome::Skipped, false},
        {"a device without videos asks for none", 2500, sdk::VideoOutcome::Completed, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        closeGate();
        AdRun r;
        r.profile().bOutcome = c.outcome;
        r.build(AdScene().device(c.deviceMB).withRace());
        r.store().setInt("CurrentMode", 0);
        r.store().setInt("CurrentLevel0", 3);
        r.store().setInt("UnlockLevel0", 6);
        r.store().setInt("No", 4);
        r.settle();

        r.race->skipvideo();
        EXPECT_EQ(r.onScreen(), c.deviceMB == 4096 ? "B Rewarded video" : "");
        r.untilClear();
        EXPECT_EQ(r.store().getInt("skipvideo"), c.skipped ? 0 : 1);
        EXPECT_EQ(r.store().getInt("UnlockLevel0"), c.skipped ? 7 : 6);
        EXPECT_EQ(r.store().getInt("CurrentLevel0"), c.skipped ? 7 : 3);
        EXPECT_EQ(r.store().getInt("No"), c.skipped ? 7 : 4);
    }
}

TEST_F(AdsRaceEndToEnd, ThePauseScreenShowsTheLargeBannerAndAsksSequenceZero) {
    run.build(
        AdScene().withRace().with(sequence({AdNetwork::ADMOBINTERSTITIAL}, AdNetwork::ZELTAADS, false)));
    run.settle();
    run.ads->initializeAdmobLargeBanner();  // the menu's screens made its one request
    run.settle();
    run.race->dialogue_Functionality("pause");
    EXPECT_EQ(run.onScreen(), std::string("A Interstitial ") + kInterstitialUnit);
    run.untilClear();  // the networks' frames run on while the pause holds game time
    bool large = false;
    for (const auto& b : run.networkA().visibleBanners()) large |= b.unit == kLargeBannerUnit;
    EXPECT_TRUE(large);
    run.race->dialogue_Functionality("resume");
    for (const auto& b : run.networkA().visibleBanners()) EXPECT_NE(b.unit, kLargeBannerUnit);
}

// The game's own pause (the window lost focus, a phone turned upright) holds the race as the pause
// button does, but asks for no ad: coming back costs no interstitial, and the next press of the pause
// button still gets sequence 0's.
TEST_F(AdsRaceEndToEnd, TheGamesOwnPauseHoldsTheRaceWithoutAnAd) {
    run.build(
        AdScene().withRace().with(sequence({AdNetwork::ADMOBINTERSTITIAL}, AdNetwork::ZELTAADS, false)));
    run.settle();
    run.ads->initializeAdmobLargeBanner();
    run.settle();
    engine::World& world = *run.w;
    run.race->pauseWithoutAds();
    EXPECT_EQ(world.timeScale(), 0.0f);
    EXPECT_TRUE(world.audio().paused());
    run.ticks(3);
    EXPECT_EQ(run.onScreen(), "");
    for (const auto& b : run.networkA().visibleBanners()) EXPECT_NE(b.unit, kLargeBannerUnit);
    run.race->dialogue_Functionality("resume");
    run.race->dialogue_Functionality("pause");
    EXPECT_EQ(run.onScreen(), std::string("A Interstitial ") + kInterstitialUnit);
}

}  // namespace
