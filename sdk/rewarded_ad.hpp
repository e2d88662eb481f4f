#pragma once
// Network A's rewarded ad: made from an ad unit, loaded, shown once per load over the whole screen,
// destroyed. A show that runs its course pays the reward (as the profile's a.reward says); one the player
// closes before the end pays nothing. Its events (every handler of AdHandlers) come on network A's worker
// thread.
#include <string>

#include "sdk/network_a.hpp"

namespace sdk {

class RewardedAd : public NetworkAAd {
public:
    RewardedAd(NetworkA& network, std::string adUnitId);

    // Shows the loaded ad and uses up the load; when it is not loaded, raises failed to show.
    bool show();

    static Reward reward() { return {"coins", 1.0}; }  // what a show that pays carries
};

}  // namespace sdk
