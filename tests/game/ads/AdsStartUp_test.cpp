// Both ad networks start once per run, before the orchestrator's first frame and only through an open
// device gate; network A's continuation then asks for its ads and shows the banner.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "game/menus/privacyPolicy.hpp"
#include "tests/game/ads/ad_networks_fixture.hpp"

using namespace ads_testing;
using game::AdsManager;
using sdk::AdFormat;
using Call = sdk::NetworkB::Call;

namespace {

using AdsStartUp = AdNetworks;

// Checks the state after the build, after the first frame, after the loads have settled and after
// a second orchestrator has come and gone, so a step that happens too early or twice is caught.
TEST_F(AdsStartUp, BothNetworksStartOnceAndNetworkAsContinuationAsksForItsAdsAndShowsTheBanner) {
    engine::LogCapture log;
    run.build();
    // Building the scene starts neither network; that waits for the first frame.
    EXPECT_FALSE(run.networkA().isInitialized());
    EXPECT_TRUE(run.networkB().calls().empty());

    run.ticks(1);
    EXPECT_TRUE(run.ads->initialized);
    EXPECT_TRUE(run.networkA().isInitialized());
    // Must hold before the first call is read below, as indexing an empty list is undefined.
    ASSERT_FALSE(run.networkB().calls().empty());
    // The start has to come before any load, since network B refuses loads until it is started.
    EXPECT_EQ(run.networkB().calls()[0].kind, Call::Kind::Start);
    EXPECT_EQ(run.networkB().gameId(), kZeltaGame);
    EXPECT_FALSE(run.networkB().testMode());
    EXPECT_TRUE(log.contains("initialize called ..."));
    EXPECT_TRUE(log.contains("ads manager is inliized called"));
    EXPECT_TRUE(log.contains("Zelta Ads initialization complete."));

    // The continuation's requests, in order; the splash interstitial is replaced at once.
    std::vector<std::pair<AdFormat, std::string>> asked;
    for (const auto& load : run.networkA().loads()) asked.emplace_back(load.format, load.unit);
    EXPECT_EQ(asked,
              (std::vector<std::pair<AdFormat, std::string>>{{AdFormat::Interstitial, kSplashUnit},
                                                             {AdFormat::Interstitial, kInterstitialUnit},
                                                             {AdFormat::Rewarded, kRewardedUnit},
                                                             {AdFormat::Banner, kBannerUnit}}));
    // Two interstitials were requested but only one is alive: the second request released the
    // splash ad instead of leaving both in memory.
    EXPECT_EQ(run.networkA().liveAds(AdFormat::Interstitial), 1);
    // The helper now holds the regular unit, so later interstitial requests no longer use the
    // splash one.
    EXPECT_EQ(run.ads->adMob->interstitialID, kInterstitialUnit);

    EXPECT_TRUE(run.networkA().visibleBanners().empty());  // shown, drawn once loaded
    run.settle();
    const auto banners = run.networkA().visibleBanners();
    ASSERT_EQ(banners.size(), 1u);
    EXPECT_EQ(banners[0].unit, kBannerUnit);
    EXPECT_EQ(banners[0].size, sdk::AdSizes::SmartBanner);
    EXPECT_EQ(banners[0].position, sdk::AdPosition::Top);
    EXPECT_TRUE(run.networkB().isReady("Interstitial_Android"));
    EXPECT_TRUE(run.networkB().isReady("video"));

    // A later scene's copy removes itself and starts nothing.
    run.w->build([&](engine::World& world) {
        // The copy is configured like the first, with no sequences, so it would be able to start
        // the networks if it did not remove itself.
        run.configure(world.createObject("AdsManager copy").addComponent<AdsManager>(), {});
    });
    run.ticks(5);
    EXPECT_EQ(AdsManager::Instance(*run.w), run.ads);
    // Both counts cover the whole run: the log was opened before the first build, and the network
    // keeps all its calls.
    EXPECT_EQ(countLines(log, "initialize called ..."), 1);
    int starts = 0;
    // The comparison adds 1 for a start and 0 for any other call.
    for (const auto& c : run.networkB().calls()) starts += c.kind == Call::Kind::Start;
    EXPECT_EQ(starts, 1);
}

TEST_F(AdsStartUp, AGateClosedAtStartKeepsBothNetworksOffForTheRun) {
    engine::LogCapture log;
    run.build(AdScene().device(1600));
    run.ticks(1);
    // `initialized` says that start-up has run, not that a network is on: it is true here although
    // both were held back.
    EXPECT_TRUE(run.ads->initialized);
    EXPECT_TRUE(log.contains(" due to memory zelta sdk will not run"));
    EXPECT_TRUE(log.contains(" due to memory admob sdk will not run"));

    game::ramcheck::ishowads = true;  // read at start only
    // Opening the gate afterwards and calling `initialize` again must change nothing, because the
    // decision was taken at the first start.
    run.ads->initialize();
    run.settle();
    EXPECT_FALSE(run.networkA().isInitialized());
    EXPECT_TRUE(run.networkB().calls().empty());
    EXPECT_TRUE(run.networkA().loads().empty());
}

// Two units are cleared so that the test can tell one line listing both names from a line for
// each.
TEST_F(AdsStartUp, UnsetAdUnitsAreNamedInOneLineAtStart) {
    engine::LogCapture log;
    run.build(AdScene().configured([](AdsManager& a) {
        a.gpAdmobrewardedID.clear();
        a.gpZeltaAdsID.clear();
    }));
    run.ticks(1);
    EXPECT_EQ(
        countLines(log, "error: AdsManager on \"AdsManager\": not set: gpAdmobrewardedID, gpZeltaAdsID"), 1);
    // The missing game id does not stop the start from being tried; network B itself refuses it,
    // and that error is logged as well.
    EXPECT_TRUE(
        log.contains("Zelta Ads Initialization Failed: InvalidArgument - the game identifier is empty"));
}

TEST_F(AdsStartUp, WithoutNetworksEveryRequestIsDroppedAfterOneLine) {
    // The gate is closed first and then opened by the gate object on a 4096 device, so the
    // requests are dropped for want of networks and not because of the gate.
    closeGate();
    game::AdsManager* ads = nullptr;
    run.w->app().setDeviceMemoryMB(4096);
    run.w->build([&](engine::World& world) {
        world.createObject("gate").addComponent<game::ramcheck>();
        // Built by hand, without the fixture's `configure`, which leaves the orchestrator with no
        // networks.
        ads = &world.createObject("AdsManager").addComponent<AdsManager>();
        // The slot and the failover both name a network, so a request that was not dropped would
        // have something to show.
        ads->adSequences = {sequence({game::AdNetwork::ADMOBINTERSTITIAL}, game::AdNetwork::ZELTAADS, false)};
    });
    engine::LogCapture log;
    run.ticks(1);
    // Nine different requests follow, `cleanads` included. None may crash on the absent networks,
    // and together they add no second line.
    ads->ShowSequence(0);
    ads->ShowBanner();
    ads->HideBanner();
    ads->initializeAdmobLargeBanner();
    ads->ShowLargeBanner();
    ads->HideLargeBanner();
    ads->ShowZeltaRewardVideoAd();
    ads->ShowadmobREWARDEDAdD();
    ads->cleanads();
    run.ticks(2);
    EXPECT_EQ(countLines(log, "ads manager: no ad networks were given; every ad request is dropped"), 1);
    // The helper for network A is not created without networks, so code that uses `adMob` has to
    // allow for null.
    EXPECT_EQ(ads->adMob, nullptr);
    EXPECT_TRUE(run.networkA().loads().empty());
    EXPECT_TRUE(run.networkB().calls().empty());
}

// A player who closed the consent question without agreeing still gets the same ads, asked the same
// way, but each network is told at start-up that they must not be personalised; agreeing lifts it.
TEST_F(AdsStartUp, WithoutConsentBothNetworksServeAdsThatAreNotPersonalisedUntilThePlayerAgrees) {
    // Collects format, unit and extras but leaves out the personalised flag. The lists with and
    // without consent can then be compared as equal, and the flag is checked by itself.
    auto requests = [](AdRun& r) {
        std::vector<std::tuple<AdFormat, std::string, sdk::AdRequest::Extras>> asked;
        for (const auto& load : r.networkA().loads())
            asked.emplace_back(load.format, load.unit, load.request.extras());
        return asked;
    };
    std::vector<std::tuple<AdFormat, std::string, sdk::AdRequest::Extras>> askedWithConsent;
    {
        AdRun agreed;  // one orchestrator a run: this one goes before the next is built
        // The stored answer is set before the build because the networks are told about consent as
        // they start.
        agreed.store().setInt("privacy", 1);
        agreed.build();
        agreed.settle();
        askedWithConsent = requests(agreed);
        for (const auto& load : agreed.networkA().loads()) EXPECT_TRUE(load.personalized);
    }
    closeGate();
    game::privacyPolicy* consent = nullptr;
    run.store().setInt("privacy", 0);
    // The consent screen is created in the same world while the orchestrator is being configured.
    // Its pointer is kept for pressing the button later.
    run.build(AdScene().configured([&consent](AdsManager& ads) {
        consent = &ads.world().createObject("consent").addComponent<game::privacyPolicy>();
    }));
    run.settle();
    EXPECT_FALSE(run.networkA().personalizedAds());
    EXPECT_FALSE(run.networkB().personalizedAds());
    EXPECT_EQ(requests(run), askedWithConsent);
    // Without this check the loop below would pass on an empty list and prove nothing.
    ASSERT_FALSE(run.networkA().loads().empty());
    for (const auto& load : run.networkA().loads()) EXPECT_FALSE(load.personalized);
    // Every call is checked, the start included, so network B must have been told before it was
    // started and not just before its first load.
    for (const auto& call : run.networkB().calls()) EXPECT_FALSE(call.personalized);

    // Agreeing reaches both networks at once: no frame runs between the button and the checks.
    // Loads already made keep the flag they were recorded with.
    consent->OnAgreeButton();
    EXPECT_TRUE(run.networkA().personalizedAds());
    EXPECT_TRUE(run.networkB().personalizedAds());
}

}  // namespace
