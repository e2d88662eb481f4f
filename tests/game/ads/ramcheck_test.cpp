// The device gate: ad flags, frame rate and texture limit by memory size, at every boundary.
#include "game/ads/ramcheck.hpp"

#include <gtest/gtest.h>

#include "engine/log.hpp"
#include "tests/game/ads/ads_fixture.hpp"

using ads_testing::AdsTest;
using game::ramcheck;

namespace {

// Read together, the rows put the lines at these sizes: ads need more than 1600 MB and videos more
// than 2500; the texture limit is 3 up to 2100, 2 up to 4100 and 1 beyond; 60 frames per second
// starts above 8100.
struct GateCase {
    int mb;
    bool ads;
    bool video;
    int frameRate;
    int textureLimit;
};

// Both sides of every line the gate draws.
constexpr GateCase kGate[] = {
    {1600, false, false, 30, 3}, {1601, true, false, 30, 3}, {2100, true, false, 30, 3},
    {2101, true, false, 30, 2},  {2499, true, false, 30, 2}, {2500, true, false, 30, 2},
    {2501, true, true, 30, 2},   {4100, true, true, 30, 2},  {4101, true, true, 30, 1},
    {8100, true, true, 30, 1},   {8101, true, true, 60, 1},
};

using DeviceGate = AdsTest;

TEST_F(DeviceGate, FlagsFrameRateAndTextureLimitFollowTheMemorySize) {
    for (const GateCase& c : kGate) {
        SCOPED_TRACE(testing::Message() << c.mb << " MB");
        testing_support::TestWorld world;
        world->app().setDeviceMemoryMB(c.mb);
        // The capture has to be in place before the build, because the gate writes its line while
        // it is being created. The comparison below takes the whole log, so an extra line fails
        // too.
        engine::LogCapture log;
        ramcheck* gate = nullptr;
        world->build([&](engine::World& wd) { gate = &wd.createObject("gate").addComponent<ramcheck>(); });

        EXPECT_EQ(ramcheck::ishowads, c.ads);
        EXPECT_EQ(ramcheck::ishowadsvideo, c.video);
        EXPECT_EQ(world->app().targetFrameRate(), c.frameRate);
        EXPECT_EQ(world->app().textureLimit(), c.textureLimit);
        EXPECT_EQ(gate->deviceMem, c.mb);
        EXPECT_EQ(log.lines(), std::vector<std::string>{"ram awake"});
    }
}

// The closed start comes from the fixture's SetUp, so it holds whichever test ran before. 4096 MB
// lies above both lines, so one gate opens both flags.
TEST_F(DeviceGate, FlagsAreClosedUntilAGateIsCreated) {
    EXPECT_FALSE(ramcheck::ishowads);
    EXPECT_FALSE(ramcheck::ishowadsvideo);
    gateFor(4096);
    EXPECT_TRUE(ramcheck::ishowads);
    EXPECT_TRUE(ramcheck::ishowadsvideo);
}

TEST_F(DeviceGate, AGateInALaterSceneRecomputesTheFlagsForTheDevice) {
    gateFor(1600);
    EXPECT_FALSE(ramcheck::ishowads);
    // The same flags are set afresh from the device, not carried over.
    gateFor(1600);
    EXPECT_FALSE(ramcheck::ishowads);
    gateFor(3000);
    EXPECT_TRUE(ramcheck::ishowads);
    EXPECT_TRUE(ramcheck::ishowadsvideo);
}

}  // namespace
