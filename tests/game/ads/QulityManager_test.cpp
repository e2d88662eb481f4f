// Quality settings: 60 frames per second, and three objects off on small or listed devices.
#include "game/ads/QulityManager.hpp"

#include <gtest/gtest.h>

#include "engine/log.hpp"
#include "game/ads/ramcheck.hpp"
#include "tests/game/ads/ads_fixture.hpp"

using ads_testing::AdsTest;
using game::QulityManager;
using game::ramcheck;

namespace {

using Quality = AdsTest;

struct Switchable {
    engine::Object* o[3] = {};
    int active() const {
        int n = 0;
        for (engine::Object* p : o) n += p->activeSelf() ? 1 : 0;
        return n;
    }
};

// Three switchable objects and the manager that holds them, built as one scene on a device of `mb`
// MB named `model`.
Switchable buildQuality(engine::World& world, int mb, std::string model, bool wireAll = true) {
    world.app().setDeviceMemoryMB(mb);
    world.app().setDeviceModel(std::move(model));
    Switchable s;
    world.build([&](engine::World& wd) {
        for (int i = 0; i < 3; ++i) s.o[i] = &wd.createObject("m" + std::to_string(i + 1));
        auto& q = wd.createObject("quality").addComponent<QulityManager>();
        q.m1 = s.o[0];
        q.m2 = s.o[1];
        if (wireAll) q.m3 = s.o[2];
    });
    return s;
}

TEST_F(Quality, ObjectsGoOffBelow2500MBOrOnTheListedModel) {
    struct Case {
        int mb;
        const char* model;
        int active;
    };
    const Case cases[] = {
        {2499, "Simulated Phone", 0},
        {2500, "Simulated Phone", 3},  // the gate refuses videos here, but the objects stay on
        {8192, "samsung SM-G615F", 0},
        {8192, "Samsung SM-G615F", 3},  // the model must match exactly
        {1024, "samsung SM-G615F", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mb << " MB, " << c.model);
        testing_support::TestWorld world;
        const Switchable s = buildQuality(*world, c.mb, c.model);
        EXPECT_EQ(s.active(), c.active);
        EXPECT_EQ(world->app().targetFrameRate(), 60);
    }
}

TEST_F(Quality, AnUnsetObjectIsReportedAndTheOthersStillGoOff) {
    engine::LogCapture log;
    const Switchable s = buildQuality(*w, 2000, "Simulated Phone", /*wireAll=*/false);
    EXPECT_EQ(s.active(), 1);  // only the unset m3's object stays on
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains("m3 is not set"));
}

TEST_F(Quality, WhicheverOfGateAndQualityIsCreatedLastDecidesTheFrameRate) {
    w->app().setDeviceMemoryMB(4096);  // the gate asks for 30 here
    w->build([](engine::World& world) {
        world.createObject("gate").addComponent<ramcheck>();
        world.createObject("quality").addComponent<QulityManager>();
    });
    EXPECT_EQ(w->app().targetFrameRate(), 60);
    w->build([](engine::World& world) {
        world.createObject("quality").addComponent<QulityManager>();
        world.createObject("gate").addComponent<ramcheck>();
    });
    EXPECT_EQ(w->app().targetFrameRate(), 30);
}

}  // namespace
