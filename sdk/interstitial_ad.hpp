#pragma once
// Network A's interstitial: made from an ad unit, loaded with a request, shown once per load over the
// whole screen, destroyed. Its events (loaded, failed to load, opening, closed) come on network A's
// worker thread.
#include <string>

#include "sdk/network_a.hpp"

namespace sdk {

class InterstitialAd : public NetworkAAd {
public:
    InterstitialAd(NetworkA& network, std::string adUnitId);

    // Shows the loaded ad and uses up the load; false (and no event) when it is not loaded.
    bool show();
};

}  // namespace sdk
