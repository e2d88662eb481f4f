#include "sdk/rewarded_ad.hpp"

#include "sdk/network_a_core.hpp"

namespace sdk {

RewardedAd::RewardedAd(NetworkA& network, std::string adUnitId)
    : NetworkAAd(network, AdFormat::Rewarded, std::move(adUnitId), {}, AdPosition::Center) {}

void RewardedAd::setHandlers(Handlers handlers) {
    detail::AdHandlers h;
    h.loaded = std::move(handlers.loaded);
    h.failedToLoad = std::move(handlers.failedToLoad);
    h.opening = std::move(handlers.opening);
    h.failedToShow = std::move(handlers.failedToShow);
    h.earnedReward = std::move(handlers.earnedReward);
    h.closed = std::move(handlers.closed);
    setAdHandlers(std::move(h));
}

void RewardedAd::load(const AdRequest& request) {
    loadWith(request);
}

bool RewardedAd::show() {
    static const AdError notReady{1, "The rewarded ad is not ready."};
    return showFullScreen(AdKind::Rewarded, &notReady);
}

}  // namespace sdk
