#include "content/ads_config.hpp"

#include "game/ads/AdsManager.hpp"
#include "game/ads/AnalyticTrackers.hpp"
#include "sdk/SdkPump.hpp"
#include "sdk/services.hpp"

namespace content {

void buildAdsManager(engine::World& world, sdk::Services* services) {
    using game::AdNetwork;
    engine::Object& object = world.createObject("AdsManager");
    auto& ads = object.addComponent<game::AdsManager>();
    ads.services = services;
    // Sequence 0 (screen changes, results, pause): network A's interstitial, then network B's video,
    // each falling over to the other. Sequence 1 (leaving a screen): network A only, no skip.
    auto sequence = [](std::vector<AdNetwork> slots, AdNetwork failOver, bool skipFirst) {
        game::AdSequence s;
        s.adSequence = std::move(slots);
        s.failOver = failOver;
        s.skipFirst = skipFirst;
        return s;
    };
    ads.adSequences = {
        sequence({AdNetwork::ADMOBINTERSTITIAL, AdNetwork::ZELTAADS}, AdNetwork::ADMOBINTERSTITIAL, true),
        sequence({AdNetwork::ADMOBINTERSTITIAL}, AdNetwork::EMPTY, false)};
    ads.gpAdmobBannerID = "a-banner-home";
    ads.gpAdmoLargeBannerID = "a-rectangle-pause";
    ads.gpAdmobInterstitialID = "a-interstitial";
    ads.gpAdmobrewardedID = "a-rewarded";
    ads.gpAdmobInterstitialIDSplash = "a-interstitial-splash";
    ads.gpZeltaAdsID = "b-game-4471";
    object.addComponent<game::AnalyticTrackers>().analytics = services ? &services->analytics() : nullptr;
    if (services) object.addComponent<sdk::SdkPump>(*services);
}

}  // namespace content
