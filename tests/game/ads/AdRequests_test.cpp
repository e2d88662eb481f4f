// The callers' gate: requests reach the orchestrator only when the device gate allows and one is loaded.
#include "game/ads/AdRequests.hpp"

#include <gtest/gtest.h>

#include "engine/log.hpp"
#include "tests/game/ads/ads_fixture.hpp"
#include "tests/support/ad_request_log.hpp"

using ads_testing::AdsTest;
using game::AdsManager;
using game::withAds;
using game::withVideoAds;

namespace {

using Gate = AdsTest;

TEST_F(Gate, WhatReachesTheOrchestratorFollowsTheDeviceFlags) {
    struct Case {
        const char* device;
        int mb;  // 0: no gate created
        bool plain;
        bool video;
    };
    // One row for each outcome of the gate: refused for lack of a gate, refused for too little
    // memory, plain ads only, and video ads too.
    const Case cases[] = {
        {"no gate yet", 0, false, false},
        {"1600 MB", 1600, false, false},
        {"2500 MB", 2500, true, false},
        {"4096 MB", 4096, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device);
        // Starts each case from a closed gate, so that the row without a gate cannot pass on one
        // opened earlier.
        closeGate();
        testing_support::TestWorld world;
        if (c.mb) {
            world->app().setDeviceMemoryMB(c.mb);
            world->build([](engine::World& wd) { wd.createObject("gate").addComponent<game::ramcheck>(); });
        }
        AdsManager* a = nullptr;
        // The world owns the manager; the pointer is kept to read its recorded requests after the
        // calls, while the world still lives.
        world->build([&](engine::World& wd) {
            a = &testing_support::recordAdRequests(wd.createObject("ads").addComponent<AdsManager>());
        });
        // Capture starts after the scenes are built, so lines logged during set-up do not count.
        engine::LogCapture log;

        const bool plain = withAds(*world, [](AdsManager& m) {
            m.ShowLargeBanner();
            m.ShowSequence(0);
        });
        const bool video = withVideoAds(*world, [](AdsManager& m) { m.ShowZeltaRewardVideoAd(); });

        EXPECT_EQ(plain, c.plain);
        EXPECT_EQ(video, c.video);
        std::vector<std::string> expected;
        // Requests are recorded in call order: 4096 MB gives all three, 2500 MB the first two, and
        // the other rows none.
        if (c.plain) expected = {"ShowLargeBanner", "ShowSequence(0)"};
        if (c.video) expected.push_back("ShowZeltaRewardVideoAd");
        EXPECT_EQ(testing_support::adRequests(*a), expected);
        EXPECT_TRUE(
            log.lines().empty());  // a refused call logs nothing (nor, without networks, an accepted one)
    }
}

TEST_F(Gate, NoOrchestratorLoadedMeansNoCall) {
    // This much memory lets both kinds through, so the refusals below come from the absent
    // orchestrator alone.
    gateFor(4096);
    // Checked apart from the return values, which alone would not show that the callbacks were
    // skipped.
    bool ran = false;
    EXPECT_FALSE(withAds(*w, [&](AdsManager&) { ran = true; }));
    EXPECT_FALSE(withVideoAds(*w, [&](AdsManager&) { ran = true; }));
    EXPECT_FALSE(ran);
}

}  // namespace
