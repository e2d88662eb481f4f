#pragma once
// The simulated SDKs of one run, owned together by the application: the ad profile they follow, the ad
// screen, network A, network B and the analytics service. The game reaches each one through the
// reference it is given; nothing here is global.
#include <cstdint>
#include <filesystem>

#include "sdk/ad_profile.hpp"
#include "sdk/ad_screen.hpp"
#include "sdk/analytics.hpp"
#include "sdk/network_a.hpp"
#include "sdk/network_b.hpp"

namespace sdk {

class Services {
public:
    // seed: the world's seed; each network draws from its own source derived from it.
    // analyticsLog: the analytics event log file (empty keeps events in memory only).
    explicit Services(uint32_t seed, std::filesystem::path analyticsLog = {});

    AdProfile& profile() { return profile_; }
    AdScreen& screen() { return screen_; }
    NetworkA& networkA() { return networkA_; }
    NetworkB& networkB() { return networkB_; }
    Analytics& analytics() { return analytics_; }

    // Once per frame on the main thread, with the frame's real time in seconds: network A's events and
    // main-thread queue, then network B's callbacks, then the analytics continuations.
    void frame(double realTime);

    static uint32_t seedFor(uint32_t worldSeed, Network network);

private:
    AdProfile profile_;  // first: the others read it
    AdScreen screen_;
    Analytics analytics_;
    NetworkB networkB_;
    NetworkA networkA_;  // last: its worker stops first
};

}  // namespace sdk
