// The orchestrator's network B side: starting the network, loading and showing its interstitial and
// rewarded placements, and its listener callbacks (delivered on the main thread during frames).
#include <fmt/format.h>

#include "engine/log.hpp"
#include "engine/settings_store.hpp"
#include "engine/world.hpp"
#include "game/ads/AdsManager.hpp"
#include "sdk/services.hpp"

namespace game {

void AdsManager::initializeZeltaAds() {
    if (!services) return;
    services->networkB().start(ZeltaAdsID, /*testMode=*/false, this);
}

void AdsManager::LoadZeltaAdPlacement() {
    if (!services) return;
    engine::Log::info("Loading Ad: " + _adUnitIdPlacement);
    services->networkB().load(_adUnitIdPlacement, this);
}

void AdsManager::LoadZeltaAdPlacementREWARD() {
    if (!services) return;
    engine::Log::info("Loading Ad: " + _adUnitRewardIdPlacement);
    services->networkB().load(_adUnitRewardIdPlacement, this);
}

bool AdsManager::ShowZeltaAds() {
    // The show does not wait for the load: it plays what an earlier load made ready.
    LoadZeltaAdPlacement();
    if (services) services->networkB().show(_adUnitIdPlacement, this);
    return true;
}

void AdsManager::ShowZeltaRewardVideoAd() {
    record("ShowZeltaRewardVideoAd");
    LoadZeltaAdPlacementREWARD();
    if (services) services->networkB().show(_adUnitRewardIdPlacement, this);
}

void AdsManager::onStartComplete() {
    LoadZeltaAdPlacement();
    LoadZeltaAdPlacementREWARD();
    engine::Log::info("Zelta Ads initialization complete.");
}

void AdsManager::onStartFailed(sdk::NetworkB::StartError error, const std::string& message) {
    engine::Log::info(fmt::format("Zelta Ads Initialization Failed: {} - {}", sdk::name(error), message));
}

void AdsManager::onLoadFailed(const std::string& placement, sdk::NetworkB::LoadError error,
                              const std::string& message) {
    engine::Log::info(fmt::format("Error loading Ad Unit {}: {} - {}", placement, sdk::name(error), message));
}

void AdsManager::onShowFailed(const std::string& placement, sdk::NetworkB::ShowError error,
                              const std::string& message) {
    engine::Log::info(fmt::format("Error showing Ad Unit {}: {} - {}", placement, sdk::name(error), message));
    // A rewarded video network B cannot play is replaced by network A's, which pays through the grant too.
    if (placement == _adUnitRewardIdPlacement) ShowadmobREWARDEDAdD();
}

void AdsManager::onShowComplete(const std::string& placement, sdk::VideoOutcome outcome) {
    using Outcome = sdk::VideoOutcome;
    auto loadAgain = [this](const std::string& p) {
        if (services) services->networkB().load(p, this);
    };
    if (placement == _adUnitRewardIdPlacement && outcome == Outcome::Completed) {
        GrantReward();
        engine::Log::info("Zelta Ads Rewarded Ad Completed");
        world().settings().flush();
        loadAgain(_adUnitRewardIdPlacement);
    }
    if (placement == _adUnitIdPlacement) loadAgain(_adUnitIdPlacement);  // whatever the outcome
    if (placement == _adUnitRewardIdPlacement && outcome == Outcome::Undetermined)
        loadAgain(_adUnitRewardIdPlacement);
}

}  // namespace game
