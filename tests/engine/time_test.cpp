// Game time, the time scale and the fixed physics step.
#include <gtest/gtest.h>

#include "engine/world.hpp"
#include "tests/support/test_world.hpp"

using namespace engine;
using testing_support::TestWorld;

namespace {

struct StepCounter : Component {
    int fixed = 0;
    float lastFrameDelta = -1.0f;
    float deltaInFixed = -1.0f;
    void fixedUpdate() override {
        ++fixed;
        deltaInFixed = world().deltaTime();
    }
    void update() override { lastFrameDelta = world().deltaTime(); }
};

TEST(Time, GameTimeIsRealTimeTimesTheScale) {
    TestWorld w;
    StepCounter& c = w->createObject("c").addComponent<StepCounter>();
    w->setTimeScale(0.5f);
    w.frames(1, 0.1f);
    EXPECT_FLOAT_EQ(c.lastFrameDelta, 0.05f);
    EXPECT_NEAR(w->time(), 0.05, 1e-6);
    EXPECT_NEAR(w->unscaledTime(), 0.1, 1e-6);
    EXPECT_FLOAT_EQ(w->unscaledDeltaTime(), 0.1f);
}

TEST(Time, PhysicsStepsFollowGameTime) {
    TestWorld w;
    StepCounter& c = w->createObject("c").addComponent<StepCounter>();
    w.frames(60);  // one second at 60 frames per second
    EXPECT_EQ(c.fixed, 50);
    EXPECT_FLOAT_EQ(c.deltaInFixed, 0.02f);  // the physics step, read inside a step
    EXPECT_FLOAT_EQ(w->fixedDeltaTime(), 0.02f);
}

TEST(Time, NothingMovesAtTimeScaleZero) {
    TestWorld w;
    StepCounter& c = w->createObject("c").addComponent<StepCounter>();
    w.frames(1);
    const int before = c.fixed;
    w->setTimeScale(0.0f);
    w.frames(30);
    EXPECT_EQ(c.fixed, before);
    EXPECT_FLOAT_EQ(c.lastFrameDelta, 0.0f);
    w->setTimeScale(1.0f);
    w.frames(30);
    EXPECT_GT(c.fixed, before);
}

TEST(Time, CatchUpIsBoundedAndTheBacklogDropped) {
    TestWorld w;
    StepCounter& c = w->createObject("c").addComponent<StepCounter>();
    w.frames(1, 2.0f);  // a two-second stall would need 100 steps
    EXPECT_EQ(c.fixed, 8);
    w.frames(1, 0.02f);
    EXPECT_EQ(c.fixed, 9);  // the rest of the stall is not paid back later
}

}  // namespace
