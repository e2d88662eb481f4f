/*
 * Passes interstitials to the shared full-screen path, with no error to raise when show() finds
 * nothing loaded.
 */
#include "sdk/interstitial_ad.hpp"

#include "sdk/network_a_core.hpp"

namespace sdk {

InterstitialAd::InterstitialAd(NetworkA& network, std::string adUnitId)
    : NetworkAAd(network, AdFormat::Interstitial, std::move(adUnitId), {}, AdPosition::Center) {}

bool InterstitialAd::show() {
    return showFullScreen(AdKind::Interstitial, nullptr);
}

}  // namespace sdk
