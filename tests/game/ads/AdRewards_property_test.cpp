// Over many seeded runs with random ad profiles and devices, a player who asks for store and race videos,
// interstitials and banners at random moments, and closes, skips or watches what comes on screen: every
// pending reward is paid once (its key cleared together with its payment) or left pending, never paid
// twice, never paid when nothing was pending, and nothing crashes.
#include <gtest/gtest.h>

#include "engine/random.hpp"
#include "game/ads/AdRequests.hpp"
#include "tests/game/ads/ad_networks_fixture.hpp"

using namespace ads_testing;
using game::AdNetwork;
using game::AdsManager;

namespace {

constexpr int kRuns = 200;
constexpr int kTicks = 600;  // 10 s of ticks a run

struct Wallet {
    int watchvideomain, skipvideo, cash, no;
};

Wallet snapshot(AdRun& r) {
    return {r.store().getInt("watchvideomain"), r.store().getInt("skipvideo"), r.store().getInt("Total_Cash"),
            r.store().getInt("No")};
}

void randomProfile(engine::Random& random, sdk::AdProfile& p) {
    p.aFill = random.value();
    p.bFill = random.value();
    p.aLoad = random.range(0.05f, 2.0f);
    p.bLoad = random.range(0.05f, 2.0f);
    p.aReward = random.value() < 0.7f;
    p.bStartOk = random.value() < 0.8f;
    p.bShowOk = random.value() < 0.7f;
    p.bOutcome = static_cast<sdk::VideoOutcome>(random.range(0, 3));
    p.adSeconds = random.range(0.2f, 3.0f);
}

AdNetwork randomNetwork(engine::Random& random) {
    const AdNetwork all[] = {AdNetwork::EMPTY, AdNetwork::ADMOBINTERSTITIAL,
                             AdNetwork::ADMOBINTERSTITIALSPLASH, AdNetwork::ZELTAADS};
    return all[random.range(0, 4)];
}

// What the player (or the game's callers, behind the device gate) asks for.
void ask(engine::Random& random, AdRun& r) {
    engine::World& world = *r.w;
    switch (random.range(0, 7)) {
        case 0:  // the store's video control
            r.store().setInt("watchvideomain", 1);
            game::withAds(world, [](AdsManager& a) { a.ShowZeltaRewardVideoAd(); });
            break;
        case 1:  // the race's skip-level control
            r.store().setInt("skipvideo", 1);
            game::withVideoAds(world, [](AdsManager& a) { a.ShowZeltaRewardVideoAd(); });
            break;
        case 2:
            game::withAds(world, [](AdsManager& a) { a.ShowadmobREWARDEDAdD(); });
            break;
        case 3:
        case 4:
            game::withAds(world, [&](AdsManager& a) { a.ShowSequence(random.range(0, 3)); });
            break;
        case 5:
            game::withAds(world, [](AdsManager& a) {
                a.initializeAdmobLargeBanner();
                a.ShowLargeBanner();
            });
            break;
        default:
            game::withAds(world, [](AdsManager& a) {
                a.HideLargeBanner();
                a.HideBanner();
            });
            break;
    }
}

struct RunOutcome {
    int paid = 0;         // pending keys paid
    int leftPending = 0;  // keys still pending at the end
    bool failed = false;
};

RunOutcome oneRun(uint32_t seed) {
    engine::Random random(seed);
    AdNetworks::closeGate();
    AdRun r(seed);
    randomProfile(random, r.profile());
    const int devices[] = {1600, 2500, 4096};
    AdScene scene;
    scene.device(devices[random.range(0, 3)]).withWallet().withRace();
    scene.with(sequence({AdNetwork::ADMOBINTERSTITIAL, AdNetwork::ZELTAADS}, randomNetwork(random),
                        random.value() < 0.5f));
    scene.with(sequence({randomNetwork(random), randomNetwork(random)}, randomNetwork(random), false));
    r.build(scene);

    RunOutcome out;
    for (int tick = 0; tick < kTicks; ++tick) {
        if (!r.screen().covering()) {
            if (random.value() < 0.04f) ask(random, r);
        } else if (random.value() < 0.02f) {
            if (random.value() < 0.5f)
                r.screen().close();
            else
                r.screen().finish();
        }
        const Wallet before = snapshot(r);
        r.ticks(1);
        const Wallet after = snapshot(r);

        const bool coinsPaid = before.watchvideomain == 1 && after.watchvideomain == 0;
        const bool skipPaid = before.skipvideo == 1 && after.skipvideo == 0;
        const bool ok = after.cash - before.cash == (coinsPaid ? 200 : 0) &&
                        after.no - before.no == (skipPaid ? 1 : 0) &&
                        (after.watchvideomain == before.watchvideomain || coinsPaid) &&
                        (after.skipvideo == before.skipvideo || skipPaid);
        if (!ok) {
            ADD_FAILURE() << "seed " << seed << ", tick " << tick << ": keys " << before.watchvideomain << ","
                          << before.skipvideo << " -> " << after.watchvideomain << "," << after.skipvideo
                          << ", coins " << before.cash << " -> " << after.cash << ", No " << before.no
                          << " -> " << after.no << "; profile " << r.profile().describe();
            out.failed = true;
            break;
        }
        out.paid += coinsPaid + skipPaid;
    }
    const Wallet end = snapshot(r);
    out.leftPending = (end.watchvideomain == 1) + (end.skipvideo == 1);
    AdNetworks::closeGate();
    return out;
}

TEST(AdRewardsProperty, EveryPendingRewardIsPaidOnceOrLeftPendingOverManySeeds) {
    const engine::Log::Sink previous = engine::Log::setSink([](engine::LogLevel, std::string_view) {});
    int paid = 0, leftPending = 0;
    for (uint32_t seed = 1; seed <= kRuns; ++seed) {
        const RunOutcome o = oneRun(seed);
        if (o.failed) break;
        paid += o.paid;
        leftPending += o.leftPending;
    }
    engine::Log::setSink(previous);
    // Both outcomes happen, so the runs reach the payouts and the failures alike.
    EXPECT_GT(paid, kRuns / 4);
    EXPECT_GT(leftPending, 0);
}

}  // namespace
