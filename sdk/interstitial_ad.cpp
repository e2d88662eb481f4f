#include "sdk/interstitial_ad.hpp"

#include "sdk/network_a_core.hpp"

namespace sdk {

InterstitialAd::InterstitialAd(NetworkA& network, std::string adUnitId)
    : NetworkAAd(network, AdFormat::Interstitial, std::move(adUnitId), {}, AdPosition::Center) {}

void InterstitialAd::setHandlers(Handlers handlers) {
    detail::AdHandlers h;
    h.loaded = std::move(handlers.loaded);
    h.failedToLoad = std::move(handlers.failedToLoad);
    h.opening = std::move(handlers.opening);
    h.closed = std::move(handlers.closed);
    setAdHandlers(std::move(h));
}

void InterstitialAd::load(const AdRequest& request) {
    loadWith(request);
}

bool InterstitialAd::show() {
    return showFullScreen(AdKind::Interstitial, nullptr);
}

}  // namespace sdk
