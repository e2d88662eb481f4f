#pragma once
// Network A's interstitial: made from an ad unit, loaded with a request, shown once per load over the
// whole screen, destroyed. Its events come on network A's worker thread.
#include <functional>
#include <string>

#include "sdk/network_a.hpp"

namespace sdk {

class InterstitialAd : public NetworkAAd {
public:
    struct Handlers {
        std::function<void()> loaded;
        std::function<void(const LoadError&)> failedToLoad;
        std::function<void()> opening;
        std::function<void()> closed;
    };

    InterstitialAd(NetworkA& network, std::string adUnitId);

    void setHandlers(Handlers handlers);
    void load(const AdRequest& request);
    // Shows the loaded ad and uses up the load; false (and no event) when it is not loaded.
    bool show();
};

}  // namespace sdk
