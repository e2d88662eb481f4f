#pragma once
// A run with its simulated ad networks: the SDKs of sdk::Services (declared first, so they outlive the
// world's objects, as in the application), a world, and a scene holding the device gate, the SDK pump and
// a configured orchestrator, with the coin wallet and the race screen controller when asked for.
// Ticks are the front-end's: while a full-screen ad covers the game the world does not step.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/log.hpp"
#include "engine/settings_store.hpp"
#include "game/ads/AdMobCORE.hpp"
#include "game/ads/AdsManager.hpp"
#include "game/ads/ramcheck.hpp"
#include "game/menus/ShopManager.hpp"
#include "game/race/GameManager.hpp"
#include "sdk/SdkPump.hpp"
#include "sdk/frame_gate.hpp"
#include "sdk/services.hpp"
#include "tests/support/ad_request_log.hpp"
#include "tests/support/test_world.hpp"

namespace ads_testing {

inline constexpr const char* kBannerUnit = "banner-unit";
inline constexpr const char* kLargeBannerUnit = "large-banner-unit";
inline constexpr const char* kInterstitialUnit = "interstitial-unit";
inline constexpr const char* kRewardedUnit = "rewarded-unit";
inline constexpr const char* kSplashUnit = "splash-unit";
inline constexpr const char* kZeltaGame = "zelta-game";

struct AdScene {
    int deviceMB = 4096;  // ads and videos allowed
    bool wallet = false;
    bool race = false;
    std::vector<game::AdSequence> sequences;
    std::function<void(game::AdsManager&)> tweak;  // after the standard configuration

    AdScene& device(int mb) { return deviceMB = mb, *this; }
    AdScene& withWallet() { return wallet = true, *this; }
    AdScene& withRace() { return race = true, *this; }
    AdScene& with(game::AdSequence s) { return sequences.push_back(std::move(s)), *this; }
    AdScene& configured(std::function<void(game::AdsManager&)> f) { return tweak = std::move(f), *this; }
};

inline game::AdSequence sequence(std::vector<game::AdNetwork> slots, game::AdNetwork failOver,
                                 bool skipFirst) {
    game::AdSequence s;
    s.adSequence = std::move(slots);
    s.failOver = failOver;
    s.skipFirst = skipFirst;
    return s;
}

class AdRun {
public:
    explicit AdRun(uint32_t seed = 7) : services(seed), w(seed) {}

    sdk::Services services;
    testing_support::TestWorld w;
    game::AdsManager* ads = nullptr;
    game::ShopManager* wallet = nullptr;
    game::GameManager* race = nullptr;

    sdk::AdProfile& profile() { return services.profile(); }
    sdk::AdScreen& screen() { return services.screen(); }
    sdk::NetworkA& networkA() { return services.networkA(); }
    sdk::NetworkB& networkB() { return services.networkB(); }
    engine::SettingsStore& store() { return w->settings(); }

    void build(const AdScene& scene = {}) {
        w->app().setDeviceMemoryMB(scene.deviceMB);
        w->build([&](engine::World& world) {
            world.createObject("gate").addComponent<game::ramcheck>();
            engine::Object& kept = world.createObject("sdk");
            world.keepAcrossLoads(kept);
            kept.addComponent<sdk::SdkPump>(services);
            ads = &testing_support::recordAdRequests(
                world.createObject("AdsManager").addComponent<game::AdsManager>());
            configure(*ads, scene.sequences);
            if (scene.tweak) scene.tweak(*ads);
            if (scene.wallet) wallet = &world.createObject("wallet").addComponent<game::ShopManager>();
            if (scene.race) race = &world.createObject("race").addComponent<game::GameManager>();
        });
    }
    void configure(game::AdsManager& a, std::vector<game::AdSequence> sequences) {
        a.services = &services;
        a.adSequences = std::move(sequences);
        a.gpAdmobBannerID = kBannerUnit;
        a.gpAdmoLargeBannerID = kLargeBannerUnit;
        a.gpAdmobInterstitialID = kInterstitialUnit;
        a.gpAdmobrewardedID = kRewardedUnit;
        a.gpAdmobInterstitialIDSplash = kSplashUnit;
        a.gpZeltaAdsID = kZeltaGame;
    }

    // n ticks of 1/60 s; returns how many of them stepped the world.
    int ticks(int n) {
        int stepped = 0;
        for (int i = 0; i < n; ++i) stepped += sdk::stepUnlessCovered(*w, screen(), testing_support::kFrame);
        return stepped;
    }
    // Past the start-up and the first loads (1 s by default), with the screen clear.
    void settle(double seconds = 1.5) { ticks(static_cast<int>(seconds * 60.0) + 1); }
    // Ticks until the ad screen is clear, then one more frame so that the ad's end events are handled.
    void untilClear() {
        for (int guard = 0; screen().covering() && guard < 100'000; ++guard) ticks(1);
        ticks(1);
    }
    // What covers the game now: "A Interstitial interstitial-unit", "B Rewarded video", or "".
    std::string onScreen() {
        const sdk::ScreenAd* ad = screen().current();
        if (!ad) return "";
        const char* kind = ad->kind == sdk::AdKind::Interstitial ? "Interstitial"
                           : ad->kind == sdk::AdKind::Rewarded   ? "Rewarded"
                                                                 : "BannerPage";
        return std::string(ad->network == sdk::Network::A ? "A " : "B ") + kind + " " + ad->unit;
    }

    // Loads network A was asked for, of one format (and ad unit, when given).
    std::vector<sdk::LoadRecord> loadsOf(sdk::AdFormat format, const std::string& unit = "") {
        std::vector<sdk::LoadRecord> found;
        for (const sdk::LoadRecord& r : networkA().loads())
            if (r.format == format && (unit.empty() || r.unit == unit)) found.push_back(r);
        return found;
    }
    // Calls of one kind network B received for a placement.
    int callsB(sdk::NetworkB::Call::Kind kind, const std::string& placement) {
        int n = 0;
        for (const auto& c : networkB().calls()) n += c.kind == kind && c.placement == placement;
        return n;
    }
};

inline int countLines(const engine::LogCapture& log, const std::string& line) {
    int n = 0;
    for (const std::string& l : log.lines()) n += l == line;
    return n;
}

// Each test starts with the device gate closed, as at program start; the scene's ramcheck opens it.
struct AdNetworks : ::testing::Test {
    AdRun run;
    static void closeGate() {
        game::ramcheck::ishowads = false;
        game::ramcheck::ishowadsvideo = false;
    }
    void SetUp() override { closeGate(); }
    void TearDown() override { closeGate(); }
};

}  // namespace ads_testing
