// The analytics start-up: the dependency check's answer switches collection on or is logged as an
// error; events are logged by name whether or not the check has finished.
#include "game/ads/AnalyticTrackers.hpp"

#include <gtest/gtest.h>

#include "engine/log.hpp"
#include "sdk/SdkPump.hpp"
#include "sdk/services.hpp"
#include "tests/support/test_world.hpp"

namespace {

using Status = sdk::DependencyStatus;

struct AdsAnalytics : ::testing::Test {
    // Declared before the world so that it is destroyed after it; the world's pump is given these
    // services.
    sdk::Services services{3};
    testing_support::TestWorld w{3};
    game::AnalyticTrackers* tracker = nullptr;

    // Passing null builds a tracker without a service. The pointer is set during the build, before
    // the first frame starts the check.
    void build(sdk::Analytics* analytics) {
        w->build([&](engine::World& world) {
            world.createObject("sdk").addComponent<sdk::SdkPump>(services);
            tracker = &world.createObject("analytics").addComponent<game::AnalyticTrackers>();
            tracker->analytics = analytics;
        });
    }
};

TEST_F(AdsAnalytics, TheCheckSwitchesCollectionOnOnlyWhenAllIsAvailable) {
    for (Status status : {Status::Available, Status::Missing, Status::OutOfDate, Status::Disabled,
                          Status::OtherUnavailable}) {
        const std::string name(sdk::name(status));
        SCOPED_TRACE(name);
        // Each status gets its own services and world, as the check runs at start-up and its
        // answer must be set before that. The fixture's own pair is not used here.
        sdk::Services s(3);
        testing_support::TestWorld world(3);
        s.analytics().setCheckResult(status);
        game::AnalyticTrackers* t = nullptr;
        world->build([&](engine::World& wd) {
            wd.createObject("sdk").addComponent<sdk::SdkPump>(s);
            t = &wd.createObject("analytics").addComponent<game::AnalyticTrackers>();
            t->analytics = &s.analytics();
        });
        engine::LogCapture log;
        // The answer comes through the pump in a later frame, not at the build.
        world.frames(3);
        EXPECT_EQ(t->dependencyStatus, status);
        EXPECT_EQ(s.analytics().collectionEnabled(), status == Status::Available);
        // Success is silent; each other status gives exactly one error line that ends with the
        // status name.
        if (status == Status::Available)
            EXPECT_TRUE(log.lines().empty());
        else
            EXPECT_EQ(
                log.lines(),
                (std::vector<std::string>{"error: Could not resolve all analytics dependencies: " + name}));
    }
}

TEST_F(AdsAnalytics, AnEventIsLoggedByNameAlsoBeforeTheCheckHasFinished) {
    build(&services.analytics());
    tracker->SendAnalytics("x");
    // The status until the check has answered. It counts as unavailable, so collection stays off
    // in the meantime.
    EXPECT_EQ(tracker->dependencyStatus, Status::OtherUnavailable);
    w.frames(2);
    tracker->SendAnalytics("win_3horse_1");
    ASSERT_EQ(services.analytics().events().size(), 2u);
    EXPECT_EQ(services.analytics().events()[0].name, "x");
    // Whether an event is collected is settled when it is logged. The later success does not
    // change the first event, which stays in the list as not collected.
    EXPECT_FALSE(services.analytics().events()[0].collected);
    EXPECT_EQ(services.analytics().events()[1].name, "win_3horse_1");
    EXPECT_TRUE(services.analytics().events()[1].collected);
}

// One line comes from start-up and one from the event, which names what was lost. The exact
// comparison also shows that no dependency error is logged when there is no service to check.
TEST_F(AdsAnalytics, WithoutAServiceEventsAreDroppedWithALineEach) {
    build(nullptr);
    engine::LogCapture log;
    w.frames(2);
    tracker->SendAnalytics("x");
    EXPECT_EQ(log.lines(),
              (std::vector<std::string>{"analytics: no analytics service was given; events are dropped",
                                        "analytics: no analytics service; event dropped: x"}));
}

}  // namespace
