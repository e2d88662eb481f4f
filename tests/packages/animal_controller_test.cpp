// The animal controller: starters that release horses after a delay, horses running the course path,
// and the events of enabling and disabling.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/log.hpp"
#include "engine/physics.hpp"
#include "packages/animal_controller/DelayedEventRaiser.hpp"
#include "packages/animal_controller/EnableDisableEvents.hpp"
#include "packages/animal_controller/HorseLocomotion.hpp"
#include "tests/support/test_world.hpp"

using namespace packages;
using testing_support::TestWorld;

namespace {

// --- delayed event raiser -------------------------------------------------------------------------

struct Raiser : ::testing::Test {
    TestWorld w;
    DelayedEventRaiser* raiser = nullptr;
    int raised = 0;
    void SetUp() override {
        w->build([&](engine::World& world) {
            raiser = &world.createObject("starter").addComponent<DelayedEventRaiser>();
            // Disabled before the first frame, so the delay starts only when a test enables the
            // raiser.
            raiser->setEnabled(false);
            raiser->onRaise.addListener([this] { ++raised; });
        });
        w.frames(1);
    }
};

// The raiser counts 0.45 s, stands still for 120 paused frames, then counts 0.1 s more. That makes
// 0.55 s of game time, past the delay of 0.5. The last wait shows that one enabling fires one
// event.
TEST_F(Raiser, FiresItsEventTheDelayAfterBeingEnabledInGameTime) {
    raiser->delay = 0.5f;
    raiser->setEnabled(true);
    w.seconds(0.45);
    EXPECT_EQ(raised, 0);
    w->setTimeScale(0.0f);  // game time stands still, and so does the starter
    w.frames(120);
    EXPECT_EQ(raised, 0);
    w->setTimeScale(1.0f);
    w.seconds(0.1);
    EXPECT_EQ(raised, 1);
    w.seconds(2);
    EXPECT_EQ(raised, 1);
}

TEST_F(Raiser, ADelayOfZeroOrLessFiresAtOnce) {
    for (float delay : {0.0f, -1.0f}) {
        raised = 0;
        // The raiser has to be off first, since enabling one that is already on does nothing and
        // the second delay would never be tried.
        raiser->setEnabled(false);
        raiser->delay = delay;
        raiser->setEnabled(true);
        // No frame runs between enabling and this check, so the event is raised inside setEnabled
        // itself.
        EXPECT_EQ(raised, 1) << "delay " << delay;
    }
}

TEST_F(Raiser, EnablingAnEnabledRaiserFiresNothingMore) {
    raiser->delay = 0.2f;
    raiser->setEnabled(true);
    w.seconds(0.1);
    // A second enabling that counted would fire at once with this delay of 0 and bring the total
    // to two. It is ignored, and the first delay of 0.2 s fires alone.
    raiser->delay = 0.0f;
    raiser->setEnabled(true);
    w.seconds(1);
    EXPECT_EQ(raised, 1);
}

TEST_F(Raiser, ARaiserDisabledBeforeItsDelayRaisesNothing) {
    raiser->delay = 0.5f;
    raiser->setEnabled(true);
    w.seconds(0.2);
    // Disabling drops the pending event; the second that follows goes well past the 0.5 s delay.
    raiser->setEnabled(false);
    w.seconds(1);
    EXPECT_EQ(raised, 0);
}

// --- horse locomotion ------------------------------------------------------------------------------

// A straight course north from the origin, 100 units long, and a horse on a start mark 2 to its right.
struct Running : ::testing::Test {
    TestWorld w;
    CoursePath* path = nullptr;
    HorseLocomotion* horse = nullptr;
    DelayedEventRaiser* starter = nullptr;
    void SetUp() override {
        w->build([&](engine::World& world) {
            path = &world.createObject("course").addComponent<CoursePath>();
            path->waypoints = {{0, 0, 0}, {0, 0, 100}};
            auto& h = world.createObject("horse");
            // The start position sets both values of the run: x = 2 becomes the lane, to the right
            // of the path, and z = 5 the distance already covered along it.
            h.transform().setPosition({2, 0, 5});
            h.addComponent<engine::Body>();
            h.addComponent<engine::BoxCollider>();
            horse = &h.addComponent<HorseLocomotion>();
            horse->speed = 10.0f;
            horse->sprintSpeed = 20.0f;
            starter = &world.createObject("starter", &h).addComponent<DelayedEventRaiser>();
            starter->setEnabled(false);
            // The starter's event is the only link between the two. The horse knows nothing of the
            // delay, and a test can skip the starter by calling startRunning directly.
            starter->onRaise.addListener(*horse, &HorseLocomotion::startRunning);
        });
    }
    glm::vec3 at() const { return horse->transform().position(); }
};

TEST_F(Running, StandsOnItsMarkUntilItsStarterFiresThenRunsAtItsSpeed) {
    w.seconds(1);
    EXPECT_EQ(at(), glm::vec3(2, 0, 5));
    starter->delay = 0.5f;
    starter->setEnabled(true);
    w.seconds(0.5);
    // The tolerance covers the frame in which the starter fires: at 10 units a second, one frame
    // of 1/60 s is about 0.17 units.
    EXPECT_NEAR(at().z, 5.0f, 0.25f);
    w.seconds(1);
    EXPECT_NEAR(at().z, 15.0f, 0.25f);  // a second at 10 units a second
    EXPECT_FLOAT_EQ(at().x, 2.0f);      // on its lane
    // The course starts at the origin and runs north, so distance and z agree, including the 5
    // units of the start mark.
    EXPECT_NEAR(horse->distance(), at().z, 1e-4f);
}

TEST_F(Running, SprintRaisesTheSpeedUntilItEnds) {
    horse->startRunning();
    // Fixed steps of 0.02 s make each stretch exactly one second, so the gains can be checked
    // closely: 20 at the sprint, then 10 more at the normal speed, 30 in all.
    w.frames(50, 0.02f);  // 1 s
    const float before = horse->distance();
    horse->sprintOn();
    w.frames(50, 0.02f);
    EXPECT_NEAR(horse->distance() - before, 20.0f, 1e-3f);
    horse->sprintOff();
    w.frames(50, 0.02f);
    EXPECT_NEAR(horse->distance() - before, 30.0f, 1e-3f);
}

TEST_F(Running, RunsNothingWhileTheGameIsPausedAndStopsAtThePathsEnd) {
    horse->startRunning();
    w->setTimeScale(0.0f);
    w.frames(60);
    EXPECT_FLOAT_EQ(at().z, 5.0f);
    w->setTimeScale(1.0f);
    // 20 s would allow 200 units, but only 95 are left. The horse stops by itself and its distance
    // is clamped to the path's length of 100.
    w.seconds(20);
    EXPECT_FALSE(horse->running());
    EXPECT_FLOAT_EQ(horse->distance(), 100.0f);
    EXPECT_NEAR(at().z, 100.0f, 1e-4f);
}

TEST_F(Running, RunsItsSpeedAlongItsLaneSoTheInsideOfABendGainsGroundAndFacesTheRunningDirection) {
    // North 10 units, a quarter circle of radius 10 to the right, then east. 30 world units from
    // distance 5: on the inside (lane +2, radius 8) the bend is 12.6 long, on the outside (lane -2,
    // radius 12) 18.8, against the path's 15.7.
    std::vector<glm::vec3> bend{{0, 0, 0}};
    // The arc is centred on (10, 10) and goes from (0, 10) to (10, 20) in 20 short chords, so it
    // joins both straights without a kink.
    for (int i = 0; i <= 20; ++i) {
        const float a = glm::radians(90.0f) * static_cast<float>(i) / 20.0f;
        bend.push_back({10.0f - 10.0f * std::cos(a), 0, 10.0f + 10.0f * std::sin(a)});
    }
    bend.push_back({60, 0, 20});
    struct Case {
        float lane, distance, x, z;
    };
    // Both horses use 5 of their 30 units to reach the bend. Inside, 30 - 5 - 12.6 leaves 12.4 on
    // the last leg: x = 22.4 and a path distance of 10 + 15.7 + 12.4 = 38.1. Outside, 30 - 5 -
    // 18.8 leaves 6.2: x = 16.2 and a distance of 31.9.
    for (const Case c : {Case{2.0f, 38.1f, 22.4f, 18.0f}, Case{-2.0f, 31.9f, 16.2f, 22.0f}}) {
        // The horse is stopped before it is moved, because startRunning takes the lane and the
        // distance from where the horse then stands. Without this the second case would carry on
        // from the first.
        horse->stopRunning();
        path->waypoints = bend;
        horse->transform().setPosition({c.lane, 0, 5});
        horse->startRunning();
        w.frames(150, 0.02f);
        EXPECT_NEAR(horse->distance(), c.distance, 0.5f) << "lane " << c.lane;
        EXPECT_NEAR(at().x, c.x, 0.5f) << "lane " << c.lane;
        EXPECT_NEAR(at().z, c.z, 1e-3f) << "lane " << c.lane;  // right of an eastward leg is south
        EXPECT_NEAR(horse->transform().forward().x, 1.0f, 1e-4f);
    }
}

TEST_F(Running, KeepsToItsCourseWhenTheLayoutMovesOrTheWaypointsChangeWhileItRuns) {
    horse->startRunning();
    w.seconds(1);
    // Works out the expected place from the horse's own distance and lane, so the check does not
    // depend on how far it has run. A dot product of 1 means that it faces along the path.
    auto expectOnItsLane = [&](const char* after) {
        const float d = horse->distance();
        const glm::vec3 expected = path->pointAt(d) + path->sideAt(d) * horse->lane();
        EXPECT_NEAR(at().x, expected.x, 1e-4f) << after;
        EXPECT_NEAR(at().z, expected.z, 1e-4f) << after;
        EXPECT_NEAR(glm::dot(horse->transform().forward(), path->directionAt(d)), 1.0f, 1e-4f) << after;
    };
    // The horse is not a child of the course. It follows because its place is worked out from the
    // path again as it runs: 50 plus the lane of 2 gives x = 52.
    path->transform().setPosition({50, 0, 0});
    w.seconds(0.1);
    EXPECT_NEAR(at().x, 52.0f, 1e-4f);
    expectOnItsLane("the layout moved");
    path->waypoints = {{0, 0, 0}, {0, 0, 20}, {100, 0, 20}};  // now it turns east ahead of the horse
    w.seconds(1);
    // The corner is at distance 20, so this makes sure that the checks below are made on the new
    // eastward leg.
    EXPECT_GT(horse->distance(), 21.0f);
    expectOnItsLane("new waypoints");
    EXPECT_NEAR(at().z, 18.0f, 1e-4f);  // right of an eastward leg is south
}

// --- lanes and blocks -----------------------------------------------------------------------------

// A slow horse 5 units ahead of a fast one in the same lane on a long straight.
struct Block : ::testing::Test {
    TestWorld w;
    HorseLocomotion *slow = nullptr, *fast = nullptr;
    engine::Object* rotator = nullptr;  // the fast one's steering
    void SetUp() override {
        w->build([&](engine::World& world) {
            world.createObject("course").addComponent<CoursePath>().waypoints = {{0, 0, 0}, {0, 0, 1000}};
            auto horse = [&](const char* name, float z, float speed) {
                auto& h = world.createObject(name);
                h.transform().setPosition({0, 0, z});
                auto& locomotion = h.addComponent<HorseLocomotion>();
                locomotion.speed = speed;
                return &locomotion;
            };
            slow = horse("slow", 10, 8.0f);
            fast = horse("fast", 5, 12.0f);
            // The rotator starts at the horse's own position, so there is no sideways steering
            // until a test moves it.
            rotator = &world.createObject("rotator", &fast->object());
            fast->steering = rotator;
        });
        slow->startRunning();
        fast->startRunning();
    }
};

// Unblocked, the fast horse would be at 5 + 60 = 65 after 5 s, ahead of the slow one at 10 + 40 =
// 50. Still being behind shows that the block held.
TEST_F(Block, AHorseCloseBehindInItsLaneIsHeldToTheOnesPaceUntilItSteersOut) {
    w.seconds(5, 0.02f);
    EXPECT_EQ(fast->blockedBy(), slow);
    EXPECT_FLOAT_EQ(fast->pace(), 8.0f);
    EXPECT_LT(fast->distance(), slow->distance());
    // The rotator's local x is the steering input. Once out of the lane, the horse gains 4 units a
    // second, enough in 3 s to close a gap of at most 5 and lead by more than 5.
    rotator->transform().setLocalPosition({2.0f, 0, 0});  // the rider steers into the next lane
    w.seconds(3, 0.02f);
    EXPECT_EQ(fast->blockedBy(), nullptr);
    EXPECT_FLOAT_EQ(fast->pace(), 12.0f);
    EXPECT_GT(fast->distance(), slow->distance() + 5.0f);
}

TEST_F(Block, AHorseThatRidesByItselfMovesOutIntoAFreeLaneWithinTheBandAndPasses) {
    // With no rotator to follow, the horse has to choose its lane itself.
    fast->steering = nullptr;
    fast->ridesByItself = true;
    float widest = 0.0f;
    // Stepped one at a time, since the widest point comes during the pass and may be gone by the
    // end. The absolute value lets it pass on either side.
    for (int step = 0; step < 250; ++step) {
        w.frames(1, 0.02f);
        widest = std::max(widest, std::fabs(fast->lane()));
    }
    EXPECT_GT(fast->distance(), slow->distance());
    EXPECT_GE(widest, HorseLocomotion::kLaneWidth) << "it passed without leaving the lane";
    EXPECT_LE(widest, HorseLocomotion::kLaneLimit);
}

TEST_F(Running, PastTheFinishItSlowsToAWalkInTheRunOut) {
    // The run-out is taken from the end of the path: 100 - 60 = 40.
    path->runOut = 60.0f;  // the finish at 40
    EXPECT_FLOAT_EQ(path->raceLength(), 40.0f);
    horse->sprintOn();
    horse->startRunning();
    // From its mark at 5 the horse reaches 35, still short of the finish at 40. It crosses early
    // in the next second, which catches it between sprint and walk.
    w.seconds(1.5, 0.02f);  // 30 units at the sprint: still racing
    EXPECT_FLOAT_EQ(horse->pace(), 20.0f);
    w.seconds(1.0, 0.02f);
    EXPECT_LT(horse->pace(), 20.0f);
    EXPECT_GT(horse->pace(), HorseLocomotion::kWalkSpeed);
    float last = horse->pace();
    for (int step = 0; step < 300 && horse->running(); ++step) {
        w.frames(1, 0.02f);
        // The sprint was never switched off, so this also shows that the slowing past the finish
        // overrides it.
        ASSERT_LE(horse->pace(), last + 1e-4f) << "it never speeds up again";
        last = horse->pace();
    }
    EXPECT_FLOAT_EQ(last, HorseLocomotion::kWalkSpeed);
    // The walk goes on to the end of the path at 100, not just to the finish, and there the horse
    // stops.
    w.seconds(20, 0.02f);
    EXPECT_FALSE(horse->running());
    EXPECT_FLOAT_EQ(horse->distance(), 100.0f);
}

TEST_F(Running, WithoutAPathItTakesTheActiveCourseAndWithNoneItSaysSo) {
    // The horse looks for a course when it starts running and passes over an inactive one. A
    // failed start leaves it standing, and the same call works once the course is active again.
    path->object().setActive(false);
    engine::LogCapture log;
    horse->startRunning();
    EXPECT_FALSE(horse->running());
    EXPECT_TRUE(log.contains("HorseLocomotion on \"horse\": no course path to run on"));
    path->object().setActive(true);
    horse->startRunning();
    EXPECT_TRUE(horse->running());
}

// --- enable/disable events ------------------------------------------------------------------------

TEST(EnableDisableEventsTest, FireOnRealChangesOnlyIncludingTheObjectsActivity) {
    TestWorld w;
    EnableDisableEvents* events = nullptr;
    int on = 0, off = 0;
    w->build([&](engine::World& world) {
        events = &world.createObject("rival").addComponent<EnableDisableEvents>();
        events->setEnabled(false);
        events->onEnableEvent.addListener([&] { ++on; });
        events->onDisableEvent.addListener([&] { ++off; });
    });
    EXPECT_EQ(on + off, 0);  // authored disabled: nothing at load
    events->setEnabled(true);
    events->setEnabled(true);
    EXPECT_EQ(on, 1);
    events->setEnabled(false);
    events->setEnabled(false);
    EXPECT_EQ(off, 1);
    events->setEnabled(true);
    // The component itself is not switched off here. Its object going inactive counts as a
    // disabling all the same, which brings off to 2.
    events->object().setActive(false);
    EXPECT_EQ(on, 2);
    EXPECT_EQ(off, 2);
}

}  // namespace
