// Network A's client inside real frames: the interstitial's show-once rule and its re-requests, the
// request extras, the rewarded ad's show, reward and re-requests, the banners, and that every handler's
// work runs on the main thread.
#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "tests/game/ads/ad_networks_fixture.hpp"
#include "tests/support/ad_request_log.hpp"

using namespace ads_testing;
using game::AdNetwork;
using sdk::AdFormat;

namespace {

using AdMobClient = AdNetworks;

TEST_F(AdMobClient, AnInterstitialShowsOnceAndTheNextOneIsAskedForWhenItCloses) {
    run.build();
    run.settle();
    engine::LogCapture log;
    EXPECT_TRUE(run.ads->ShowAdmobInterstitial());
    EXPECT_EQ(run.onScreen(), std::string("A Interstitial ") + kInterstitialUnit);
    EXPECT_FALSE(run.ads->ShowAdmobInterstitial());
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"Interstitial already showed"}));

    const size_t asked = run.loadsOf(AdFormat::Interstitial, kInterstitialUnit).size();
    run.untilClear();
    EXPECT_TRUE(log.contains("HandleInterstitialOpened event received"));
    EXPECT_TRUE(log.contains("HandleInterstitialClosed event received"));
    EXPECT_EQ(run.loadsOf(AdFormat::Interstitial, kInterstitialUnit).size(), asked + 1);
    log.clear();
    EXPECT_FALSE(run.ads->ShowAdmobInterstitial());
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"Interstitial is not ready yet."}));
    run.settle();
    EXPECT_TRUE(log.contains("HandleInterstitialLoaded event received."));
    EXPECT_TRUE(run.ads->ShowAdmobInterstitial());
}

// Drives network A's fills load by load: before the interstitial's k-th load is asked, a.fill is
// fills[k-1]. Returns when `loads` loads have been asked and answered.
void interstitialLoads(AdRun& r, const std::vector<double>& fills) {
    for (size_t k = 1; k <= fills.size(); ++k) {
        r.profile().aFill = fills[k - 1];
        for (int guard = 0; r.loadsOf(AdFormat::Interstitial, kInterstitialUnit).size() < k && guard < 1000;
             ++guard)
            r.ticks(1);
        if (k == fills.size()) r.settle();
        // A loaded one is shown and closed, so that the next one is asked for.
        if (k < fills.size() && fills[k - 1] == 1.0) {
            r.settle();
            EXPECT_TRUE(r.ads->ShowAdmobInterstitial());
            r.profile().aFill = fills[k];
            r.untilClear();
        }
    }
}

TEST_F(AdMobClient, FiveLoadFailuresAreEachAskedAgainAndTheSixthGivesInterstitialsUpForTheRun) {
    struct Case {
        const char* what;
        std::vector<double> fills;  // of the interstitial's loads in order
    };
    const Case cases[] = {
        {"six failures in a row", {0, 0, 0, 0, 0, 0}},
        {"a successful load between them does not reset the count", {0, 0, 0, 1, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        closeGate();
        AdRun r;
        r.profile().aFill = c.fills[0];
        engine::LogCapture log;
        r.build();
        interstitialLoads(r, c.fills);
        EXPECT_EQ(
            countLines(log, "HandleInterstitialFailedToLoad event received with message: code 3: No fill."),
            6);
        EXPECT_EQ(countLines(log, "code 3: No fill."), 6);
        EXPECT_EQ(r.ads->adMob->interstitialFailedCounter, 6);
        EXPECT_TRUE(r.ads->adMob->interstitialStopped);

        r.profile().aFill = 1.0;
        r.settle(5);
        EXPECT_EQ(r.loadsOf(AdFormat::Interstitial, kInterstitialUnit).size(), c.fills.size());  // no more
        log.clear();
        EXPECT_FALSE(r.ads->ShowAdmobInterstitial());
        EXPECT_FALSE(r.ads->ShowAdmobInterstitialSPLASH());
        EXPECT_EQ(countLines(log, "Interstitial already showed"), 2);
    }
}

TEST_F(AdMobClient, BannerAndInterstitialRequestsCarryTheBackgroundColourAndTheRewardedOneNothing) {
    run.build();
    run.settle();
    run.ads->initializeAdmobLargeBanner();
    run.ads->ShowadmobREWARDEDAdD();  // shown: the next one is asked for at once, and again at its close
    run.untilClear();
    run.ads->ShowAdmobInterstitial();  // closed: asked for again
    run.untilClear();
    run.settle();

    const sdk::AdRequest::Extras colour{{"color_bg", "9B30FF"}};
    int banners = 0, largeBanners = 0, interstitials = 0, rewarded = 0;
    for (const sdk::LoadRecord& load : run.networkA().loads()) {
        SCOPED_TRACE(load.unit);
        if (load.format == AdFormat::Rewarded) {
            EXPECT_TRUE(load.request.extras().empty());
            ++rewarded;
        } else {
            EXPECT_EQ(load.request.extras(), colour);
            banners += load.unit == kBannerUnit;
            largeBanners += load.unit == kLargeBannerUnit;
            interstitials += load.format == AdFormat::Interstitial;
        }
    }
    EXPECT_EQ(banners, 1);
    EXPECT_EQ(largeBanners, 1);
    EXPECT_EQ(interstitials, 3);  // the splash, the regular one, and the one after the close
    EXPECT_EQ(rewarded, 3);       // the first, the one asked at the show, and the one at its close
}

TEST_F(AdMobClient, AShownRewardedAdPaysOnceWhenItRunsItsCourseAndIsAskedForAgainAtShowAndClose) {
    struct Case {
        const char* what;
        bool earns;                // the profile's a.reward
        sdk::AdScreen::End ended;  // how the player leaves it
        bool paid;
    };
    const Case cases[] = {
        {"watched to the end", true, sdk::AdScreen::End::Finished, true},
        {"closed by the player", true, sdk::AdScreen::End::Closed, false},
        {"a network that pays nothing", false, sdk::AdScreen::End::Finished, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        closeGate();
        AdRun r;
        r.profile().aReward = c.earns;
        r.build(AdScene().withWallet());
        r.settle();
        r.store().setInt("watchvideomain", 1);
        engine::LogCapture log;

        r.ads->ShowadmobREWARDEDAdD();
        EXPECT_EQ(r.onScreen(), std::string("A Rewarded ") + kRewardedUnit);
        EXPECT_EQ(r.loadsOf(AdFormat::Rewarded).size(), 2u);  // the next one loads while this one plays
        EXPECT_EQ(r.ads->adMob->rewardedAdsOnScreen(), 1u);
        if (c.ended == sdk::AdScreen::End::Finished)
            r.screen().finish();
        else
            r.screen().close();
        r.ticks(1);

        EXPECT_EQ(r.store().getInt("Total_Cash"), c.paid ? 200 : 0);
        EXPECT_EQ(r.store().getInt("watchvideomain"), c.paid ? 0 : 1);
        EXPECT_EQ(countLines(log, "HandleRewardedAdRewarded event received for 1 coins"), c.paid ? 1 : 0);
        EXPECT_TRUE(log.contains("HandleRewardedAdClosed event received"));
        EXPECT_EQ(r.loadsOf(AdFormat::Rewarded).size(), 3u);
        EXPECT_EQ(r.ads->adMob->rewardedAdsOnScreen(), 0u);  // its handle went with its close
        for (const auto& load : r.loadsOf(AdFormat::Rewarded)) EXPECT_EQ(load.unit, kRewardedUnit);
        int grants = 0;
        for (const auto& request : testing_support::adRequests(*r.ads)) grants += request == "GrantReward";
        EXPECT_EQ(grants, c.paid ? 1 : 0);
    }
}

TEST_F(AdMobClient, ARewardedAdThatIsNotLoadedShowsNothingAndPaysNothing) {
    run.profile().aFill = 0;
    run.build(AdScene().withWallet());
    run.settle();
    run.store().setInt("watchvideomain", 1);
    engine::LogCapture log;
    run.ads->ShowadmobREWARDEDAdD();
    run.ticks(2);
    EXPECT_EQ(run.onScreen(), "");
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(run.store().getInt("watchvideomain"), 1);
}

// Ticks until network A has been asked for `n` rewarded loads (or a minute has passed).
void untilRewardedLoads(AdRun& r, size_t n) {
    for (int guard = 0; r.loadsOf(AdFormat::Rewarded).size() < n && guard < 3600; ++guard) r.ticks(1);
}

// Ticks until network A's time (the world's unscaled time) reaches `seconds`.
void untilTime(AdRun& r, double seconds) {
    while (r.w->unscaledTime() < seconds) r.ticks(1);
}

// A player who started offline: network A fills only from 30 s on and network B cannot show. The
// rewarded ad is still asked for after its failures, so the press at 60 s finds one and pays.
TEST_F(AdMobClient, ARewardedAdThatFailedWhileOfflineIsShownOnceNetworkAFills) {
    run.profile().aFill = 0;
    run.profile().bShowOk = false;
    run.build(AdScene().withWallet());
    untilTime(run, 30.0);
    run.profile().aFill = 1;
    untilTime(run, 60.0);
    run.store().setInt("watchvideomain", 1);
    run.ads->ShowZeltaRewardVideoAd();
    run.ticks(1);  // network B's failure to show comes at the next frame, and falls back to network A
    EXPECT_EQ(run.onScreen(), std::string("A Rewarded ") + kRewardedUnit);
    run.untilClear();
    EXPECT_EQ(run.store().getInt("watchvideomain"), 0);
    EXPECT_EQ(run.store().getInt("Total_Cash"), 200);
}

// A network that never fills is asked again after 2, 4, 8 ... s, then once a minute, for the whole run;
// a press with nothing loaded or loading asks at once, a few times a minute at most.
TEST_F(AdMobClient, RewardedRetriesWaitLongerEachTimeAndPressesAskAFewTimesAMinute) {
    run.profile().aFill = 0;
    run.build(AdScene().withWallet());
    untilRewardedLoads(run, 1);
    run.ads->ShowadmobREWARDEDAdD();  // a load is on its way: the press leaves it be
    EXPECT_EQ(run.loadsOf(AdFormat::Rewarded).size(), 1u);
    untilTime(run, 300.0);
    const auto loads = run.loadsOf(AdFormat::Rewarded);
    ASSERT_EQ(loads.size(), 9u);
    const double waits[] = {2, 4, 8, 16, 32, 60, 60, 60};
    for (size_t i = 1; i < loads.size(); ++i)  // each load is answered a.load (1 s) after it is asked
        EXPECT_NEAR(loads[i].time - loads[i - 1].time, 1.0 + waits[i - 1], 0.05) << "request " << i;

    run.settle(2.0);  // the last failure is answered: nothing is loaded or loading now
    for (int press = 0; press < 8; ++press) {
        run.ads->ShowadmobREWARDEDAdD();
        run.settle(2.0);
    }
    EXPECT_EQ(run.loadsOf(AdFormat::Rewarded).size(), loads.size() + 5);
    EXPECT_EQ(run.onScreen(), "");
}

TEST_F(AdMobClient, ASecondRequestOfAKindReplacesTheFirst) {
    run.build();
    run.settle();
    game::AdMobCORE& client = *run.ads->adMob;
    client.RequestInterstitial("one");
    client.RequestInterstitial("two");
    client.CreateAndLoadRewardedAd("one");
    client.CreateAndLoadRewardedAd("two");
    client.RequestBanner("one", sdk::AdSizes::Banner, sdk::AdPosition::Bottom);
    client.RequestBanner("two", sdk::AdSizes::Banner, sdk::AdPosition::Bottom);
    for (AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::Banner})
        EXPECT_EQ(run.networkA().liveAds(format), 1);
    EXPECT_EQ(client.interstitial->adUnitId(), "two");
    EXPECT_EQ(client.rewardedAd->adUnitId(), "two");
    EXPECT_EQ(client.bannerView->adUnitId(), "two");
    EXPECT_EQ(client.interstitialID, "two");
    EXPECT_EQ(client.RewardedID, "two");
}

TEST_F(AdMobClient, BannersShowAndHideOnceTheyExist) {
    run.build();
    run.ads->ShowLargeBanner();  // before its one request: nothing
    run.settle();
    EXPECT_EQ(run.loadsOf(AdFormat::Banner, kLargeBannerUnit).size(), 0u);
    ASSERT_EQ(run.networkA().visibleBanners().size(), 1u);  // the start-up continuation showed the banner

    run.ads->HideBanner();
    EXPECT_TRUE(run.networkA().visibleBanners().empty());
    run.ads->ShowBanner();
    EXPECT_EQ(run.networkA().visibleBanners().size(), 1u);
    run.ads->HideBanner();

    run.ads->initializeAdmobLargeBanner();
    run.ads->initializeAdmobLargeBanner();  // one request a run
    run.ads->ShowLargeBanner();
    run.settle();
    auto shown = run.networkA().visibleBanners();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].unit, kLargeBannerUnit);
    EXPECT_EQ(shown[0].size, sdk::AdSizes::MediumRectangle);
    EXPECT_EQ(shown[0].position, sdk::AdPosition::BottomLeft);
    EXPECT_EQ(run.loadsOf(AdFormat::Banner, kLargeBannerUnit).size(), 1u);
    run.ads->HideLargeBanner();
    EXPECT_TRUE(run.networkA().visibleBanners().empty());
}

TEST_F(AdMobClient, ABannerSizeOutsideTheTableAsksForNoBannerThisRun) {
    engine::LogCapture log;
    run.build(AdScene().configured([](game::AdsManager& a) {
        a.admobBannerSize = static_cast<game::BannerSize>(5);
        a.admoblargeBannerSize = static_cast<game::LargeBannerSize>(3);
    }));
    run.settle();
    run.ads->initializeAdmobLargeBanner();
    run.ads->ShowBanner();
    run.ads->ShowLargeBanner();
    run.settle();
    EXPECT_TRUE(run.loadsOf(AdFormat::Banner).empty());
    EXPECT_TRUE(run.networkA().visibleBanners().empty());
    EXPECT_EQ(countLines(log, "error: admobBannerSize 5 is not a banner size; no banner this run"), 1);
    EXPECT_EQ(
        countLines(log, "error: admoblargeBannerSize 3 is not a large banner size; no large banner this run"),
        1);
}

TEST_F(AdMobClient, ABannerThatFailsToLoadAsksTheOrchestratorWhichHasMadeItsOneRequest) {
    auto asks = [&] {
        int n = 0;
        for (const auto& request : testing_support::adRequests(*run.ads))
            n += request == "initializeAdmobBanner";
        return n;
    };
    run.profile().aFill = 0;
    engine::LogCapture log;
    run.build();
    run.ticks(1);
    const int before = asks();
    run.settle();
    EXPECT_EQ(run.ads->adMob->bannerFailedCounter, 1);
    EXPECT_EQ(countLines(log, "HandleFailedToReceiveAd event received with message: No fill."), 1);
    EXPECT_EQ(asks(), before + 1);
    EXPECT_EQ(run.loadsOf(AdFormat::Banner, kBannerUnit).size(), 1u);  // which requests nothing more
}

TEST_F(AdMobClient, CleanadsDestroysTheBannerAndTheInterstitial) {
    run.build();
    run.settle();
    run.ads->cleanads();
    EXPECT_EQ(run.networkA().liveAds(AdFormat::Banner), 0);
    EXPECT_EQ(run.networkA().liveAds(AdFormat::Interstitial), 0);
    EXPECT_EQ(run.networkA().liveAds(AdFormat::Rewarded), 1);
    run.ads->ShowBanner();
    EXPECT_TRUE(run.networkA().visibleBanners().empty());
    EXPECT_FALSE(run.ads->ShowAdmobInterstitial());
}

// Every line the client and the orchestrator log, across network A's events, comes from the main
// thread (a line from the worker would also be a data race on the captured lines).
TEST_F(AdMobClient, EveryHandlersWorkRunsOnTheMainThread) {
    std::vector<std::thread::id> threads;
    std::vector<std::string> lines;
    engine::Log::Sink previous = engine::Log::setSink([&](engine::LogLevel, std::string_view line) {
        threads.push_back(std::this_thread::get_id());
        lines.emplace_back(line);
    });
    run.profile().aLoad = 0.2;
    run.build(AdScene().withWallet().with(sequence({AdNetwork::ADMOBINTERSTITIAL}, AdNetwork::EMPTY, false)));
    run.settle();
    for (double fill : {1.0, 0.0}) {  // shows, closes and rewards; then load failures and re-requests
        run.profile().aFill = fill;
        for (int i = 0; i < 4; ++i) {
            run.store().setInt("watchvideomain", 1);
            run.ads->ShowadmobREWARDEDAdD();
            run.untilClear();
            run.ads->ShowSequence(0);
            run.untilClear();
            run.settle(0.5);
        }
    }
    engine::Log::setSink(previous);
    for (const auto& id : threads) EXPECT_EQ(id, run.networkA().mainThread());
    auto logged = [&](const std::string& start) {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.starts_with(start); });
    };
    EXPECT_TRUE(logged("HandleRewardedAdRewarded"));
    EXPECT_TRUE(logged("HandleRewardedAdClosed"));
    EXPECT_TRUE(logged("HandleInterstitialClosed"));
    EXPECT_TRUE(logged("HandleInterstitialFailedToLoad"));
    EXPECT_TRUE(logged("HandleAdLoaded"));
    // Four rewarded ads in the first round; in the second, the one that had loaded before the fills stopped.
    EXPECT_EQ(run.store().getInt("Total_Cash"), 1000);
}

}  // namespace
