/*
 * Builds a NetworkAAd of the rewarded format and leaves showing to showFullScreen, passing a
 * static error whose address stays valid.
 */
#include "sdk/rewarded_ad.hpp"

#include "sdk/network_a_core.hpp"

namespace sdk {

RewardedAd::RewardedAd(NetworkA& network, std::string adUnitId)
    : NetworkAAd(network, AdFormat::Rewarded, std::move(adUnitId), {}, AdPosition::Center) {}

bool RewardedAd::show() {
    static const AdError notReady{1, "The rewarded ad is not ready."};
    return showFullScreen(AdKind::Rewarded, &notReady);
}

}  // namespace sdk
