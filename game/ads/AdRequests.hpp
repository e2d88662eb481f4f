#pragma once
// How the consent screen, the menus and the race ask for ads: one line a caller. The device gate is
// read first, then the orchestrator is looked up (AdsManager::Instance); the requests run, in the
// order written, only when the gate allows and an orchestrator is loaded. Otherwise nothing is asked
// and nothing is logged. Each returns whether the requests ran.
//
//   withAds(world(), [](AdsManager& ads) { ads.ShowSequence(0); ads.ShowLargeBanner(); });
//   withVideoAds(world(), [](AdsManager& ads) { ads.ShowZeltaRewardVideoAd(); });
//
// withAds is gated by ramcheck::ishowads; withVideoAds by ishowads and ishowadsvideo together (the
// race's skip-level video). The network clients call the orchestrator directly, with no gate.
#include <utility>

#include "game/ads/AdsManager.hpp"

namespace engine {
class World;
}

namespace game {

enum class AdGate {
    Ads,          // ramcheck::ishowads
    AdsAndVideo,  // ramcheck::ishowads and ramcheck::ishowadsvideo
};

// The orchestrator to ask, or nullptr when the gate refuses (no lookup is made then) or none is loaded.
AdsManager* gatedAds(engine::World& world, AdGate gate);

template <class Requests>
bool withAds(engine::World& world, Requests&& requests) {
    AdsManager* ads = gatedAds(world, AdGate::Ads);
    if (ads) std::forward<Requests>(requests)(*ads);
    return ads != nullptr;
}

template <class Requests>
bool withVideoAds(engine::World& world, Requests&& requests) {
    AdsManager* ads = gatedAds(world, AdGate::AdsAndVideo);
    if (ads) std::forward<Requests>(requests)(*ads);
    return ads != nullptr;
}

}  // namespace game
