#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "app/headless/autoplayer.hpp"

namespace {

using app::AutoPlayer;

// The choice by definition: every lane weighed in order, the first of the cheapest kept.
float weighEveryLane(float wanted, float lane, const std::vector<float>& traffic) {
    float target = lane, best = std::numeric_limits<float>::max();
    for (int i = 0; i < AutoPlayer::kLanes; ++i) {
        const float candidate = AutoPlayer::laneAt(i);
        if (const float cost = AutoPlayer::laneCost(candidate, wanted, lane, traffic); cost < best) {
            best = cost;
            target = candidate;
        }
    }
    return target;
}

TEST(AutoPlayerLanes, TheNearestFreeLaneToTheOneWantedIsTaken) {
    struct Case {
        const char* what;
        float wanted, lane;
        std::vector<float> traffic;
        float expected;
    };
    const std::vector<Case> cases = {
        {"a clear band: the lane wanted", 3.5f, 0.0f, {}, 3.5f},
        {"between two lanes: the one nearer the horse's own", 0.25f, 1.0f, {}, 0.5f},
        {"a horse in the lane wanted: round it on the nearer side", 0.0f, 0.0f, {0.2f}, -2.0f},
        {"a horse at the inside: the next free lane out", 3.5f, 3.5f, {3.5f}, 1.5f},
        {"every lane blocked: the lane wanted after all",
         1.0f,
         1.0f,
         {-3.5f, -2.0f, -0.5f, 1.0f, 2.5f, 3.5f},
         1.0f},
        {"a horse beyond the band: the inside lane", 10.0f, 12.0f, {}, 3.5f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AutoPlayer::cheapestLane(c.wanted, c.lane, c.traffic), c.expected) << c.what;
        EXPECT_EQ(AutoPlayer::cheapestLane(c.wanted, c.lane, c.traffic),
                  weighEveryLane(c.wanted, c.lane, c.traffic))
            << c.what;
    }
}

TEST(AutoPlayerLanes, TheShortCutChoosesAsWeighingEveryLaneDoes) {
    // Lanes on and just off the lanes weighed, between them and beyond the band, each wanted as it is
    // or at either inside, with no horse, one or two in the way, and a band full of them.
    std::vector<float> lanes;
    for (float l = -10.0f; l <= 10.0f; l += 0.05f) lanes.push_back(l);
    for (int i = 0; i < AutoPlayer::kLanes; ++i) {
        const float on = AutoPlayer::laneAt(i);
        lanes.insert(lanes.end(), {on, std::nextafter(on, -100.0f), std::nextafter(on, 100.0f), on + 0.25f});
    }
    const std::vector<std::vector<float>> traffics = {
        {}, {0.0f}, {-3.4f}, {3.5f}, {1.2f, -1.3f}, {-3.5f, -1.8f, 0.0f, 1.8f, 3.5f}, {-3.0f, -0.1f, 2.9f}};
    for (const float lane : lanes)
        for (const float wanted : {lane, -AutoPlayer::kInsideLane, AutoPlayer::kInsideLane})
            for (const auto& traffic : traffics) {
                ASSERT_EQ(AutoPlayer::cheapestLane(wanted, lane, traffic),
                          weighEveryLane(wanted, lane, traffic))
                    << "lane " << lane << " wanted " << wanted << " with " << traffic.size() << " in the way";
            }
    // No cost compares with a lane that is not a number: the horse keeps it.
    EXPECT_TRUE(std::isnan(AutoPlayer::cheapestLane(NAN, NAN, {})));
}

}  // namespace
