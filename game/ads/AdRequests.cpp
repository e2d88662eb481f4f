/*
 * Picks the orchestrator for withAds and withVideoAds, reading the device flags afresh at each
 * call.
 */
#include "game/ads/AdRequests.hpp"

#include "game/ads/ramcheck.hpp"

namespace game {

AdsManager* gatedAds(engine::World& world, AdGate gate) {
    const bool allowed =
        gate == AdGate::Ads ? ramcheck::ishowads : ramcheck::ishowads && ramcheck::ishowadsvideo;
    return allowed ? AdsManager::Instance(world) : nullptr;
}

}  // namespace game
