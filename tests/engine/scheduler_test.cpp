// Delayed and repeating calls of a component's own operations, in game time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/world.hpp"
#include "tests/support/test_world.hpp"

using namespace engine;
using testing_support::kFrame;
using testing_support::TestWorld;

namespace {

// Exercises calls that a component schedules on its own member functions, once or repeating, with
// their order and cancelling. Tests make one or more Callers, schedule operations, advance game
// time by seconds or by frames of a chosen length, then compare tick counts or the journal. All
// Callers of a test write into the fixture's one journal, so the order of calls across components
// can be read from it. The journal pointer must be set before a journalling operation runs, which
// make() does.
struct Caller : Component {
    std::vector<std::string>* journal = nullptr;
    std::string name = "c";
    int ticks = 0;
    std::vector<uint64_t> tickFrames;
    void tick() {
        ++ticks;
        // Frame numbers let a test tell one call in each frame from several calls in one frame.
        tickFrames.push_back(world().frameCount());
    }
    void first() { journal->push_back(name + ".first"); }
    void second() { journal->push_back(name + ".second"); }
    void cancelSecond() {
        journal->push_back(name + ".cancelSecond");
        cancelInvoke(&Caller::second);
    }
    void stopTicking() { cancelInvoke(&Caller::tick); }
};

struct Fixture : ::testing::Test {
    TestWorld w;
    std::vector<std::string> journal;
    // The name is passed to createObject before it is moved into the component; the other way
    // round the object could get an empty name.
    Caller& make(std::string name) {
        Caller& c = w->createObject(name).addComponent<Caller>();
        c.journal = &journal;
        c.name = std::move(name);
        return c;
    }
};

using DelayedCalls = Fixture;

TEST_F(DelayedCalls, OneShotRunsOnceAfterItsDelay) {
    Caller& c = make("c");
    c.invoke(&Caller::tick, 0.5f);
    EXPECT_TRUE(c.isInvoking(&Caller::tick));
    // 0.45 s is short of the 0.5 s delay and the next 0.1 s makes 0.55 s, so neither check hangs
    // on rounding to whole frames.
    w.seconds(0.45);
    EXPECT_EQ(c.ticks, 0);
    w.seconds(0.1);
    EXPECT_EQ(c.ticks, 1);
    EXPECT_FALSE(c.isInvoking(&Caller::tick));
    w.seconds(1.0);
    EXPECT_EQ(c.ticks, 1);
}

TEST_F(DelayedCalls, StandStillAtTimeScaleZeroAndResumeWithIt) {
    Caller& c = make("c");
    c.invoke(&Caller::tick, 0.5f);
    w.seconds(0.3);
    w->setTimeScale(0.0f);
    // These frames add no game time, so the call still has 0.2 s to go: 0.3 + 0.15 = 0.45 s is too
    // early and 0.55 s is enough.
    w.frames(600);
    EXPECT_EQ(c.ticks, 0);
    w->setTimeScale(1.0f);
    w.seconds(0.15);
    EXPECT_EQ(c.ticks, 0);
    w.seconds(0.1);
    EXPECT_EQ(c.ticks, 1);
}

TEST_F(DelayedCalls, RepeatingRunsAfterFirstDelayThenEveryPeriod) {
    Caller& c = make("c");
    c.invokeRepeating(&Caller::tick, 1.0f, 1.0f);
    w.seconds(3.5);
    EXPECT_EQ(c.ticks, 3);  // at 1, 2 and 3 s
    c.cancelInvoke(&Caller::tick);
    w.seconds(3.0);
    EXPECT_EQ(c.ticks, 3);
}

TEST_F(DelayedCalls, PeriodShorterThanAFrameRunsOnceAFrame) {
    Caller& c = make("c");
    c.invokeRepeating(&Caller::tick, 0.0f, kFrame / 4);
    w.frames(10);
    EXPECT_EQ(c.ticks, 10);
    // A total of ten would also fit two calls in one frame and none in another; consecutive frame
    // numbers rule that out.
    for (size_t i = 1; i < c.tickFrames.size(); ++i) EXPECT_EQ(c.tickFrames[i], c.tickFrames[i - 1] + 1);
}

TEST_F(DelayedCalls, LongFrameRunsARepeatingCallOnceAndTheNextIsAPeriodLater) {
    Caller& c = make("c");
    c.invokeRepeating(&Caller::tick, 0.1f, 0.1f);
    w.frames(1, 0.55f);  // five periods pass in one frame
    EXPECT_EQ(c.ticks, 1);
    // The next call is due a period after the long frame, at 0.55 + 0.1 = 0.65 s. Time is now 0.64
    // s, so a call kept to multiples of 0.1 s would already have run at 0.6 s.
    w.frames(1, 0.09f);
    EXPECT_EQ(c.ticks, 1);
    w.frames(1, 0.02f);
    EXPECT_EQ(c.ticks, 2);
}

TEST_F(DelayedCalls, DueCallsRunInDueOrderThenSchedulingOrder) {
    Caller& a = make("a");
    Caller& b = make("b");
    // Scheduled out of due order on purpose. One 0.5 s frame makes all four due, at 0.1, 0.2, 0.2
    // and 0.3 s, and the tie at 0.2 s goes to a, which was scheduled first.
    b.invoke(&Caller::second, 0.3f);
    a.invoke(&Caller::first, 0.2f);
    b.invoke(&Caller::first, 0.2f);
    a.invoke(&Caller::second, 0.1f);
    w.frames(1, 0.5f);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.second", "a.first", "b.first", "b.second"}));
}

TEST_F(DelayedCalls, ACallCanCancelAnotherDueInTheSameFrame) {
    Caller& c = make("c");
    c.invoke(&Caller::cancelSecond, 0.1f);
    c.invoke(&Caller::second, 0.2f);
    // Both calls fall due in this frame. The one due at 0.1 s runs first and must still be able to
    // remove the one due at 0.2 s.
    w.frames(1, 0.5f);
    EXPECT_EQ(journal, (std::vector<std::string>{"c.cancelSecond"}));
}

TEST_F(DelayedCalls, CancelByOperationLeavesOthersAndCancelAllClearsAll) {
    Caller& c = make("c");
    c.invoke(&Caller::first, 0.1f);
    c.invoke(&Caller::second, 0.1f);
    c.invoke(&Caller::second, 0.2f);
    // Drops both pending calls of this operation, the one at 0.1 s and the one at 0.2 s.
    c.cancelInvoke(&Caller::second);
    EXPECT_FALSE(c.isInvoking(&Caller::second));
    EXPECT_TRUE(c.isInvoking(&Caller::first));
    w.seconds(0.5);
    EXPECT_EQ(journal, (std::vector<std::string>{"c.first"}));
    c.invoke(&Caller::first, 0.1f);
    c.invokeRepeating(&Caller::tick, 0.1f, 0.1f);
    c.cancelInvoke();
    EXPECT_FALSE(c.isInvoking());
    w.seconds(0.5);
    EXPECT_EQ(c.ticks, 0);
}

TEST_F(DelayedCalls, RepeatingCallCanCancelItself) {
    Caller& c = make("c");
    c.invokeRepeating(&Caller::tick, 0.1f, 0.1f);
    // Ticks come at 0.1 and 0.2 s, and this one-shot stops them at 0.25 s, before the third at 0.3
    // s.
    c.invoke(&Caller::stopTicking, 0.25f);
    w.seconds(1.0);
    EXPECT_EQ(c.ticks, 2);
}

TEST_F(DelayedCalls, KeepRunningWhileDisabledButNeverAfterDestroy) {
    Caller& c = make("c");
    c.invoke(&Caller::first, 0.1f);
    c.setEnabled(false);
    w.seconds(0.2);
    EXPECT_EQ(journal, (std::vector<std::string>{"c.first"}));
    c.invoke(&Caller::second, 0.1f);
    c.object().destroy();
    w.seconds(0.5);
    EXPECT_EQ(journal, (std::vector<std::string>{"c.first"}));
    // The pending call is gone from the scheduler, not merely skipped. From destroy() on, the test
    // reads only the fixture's journal and the world, not the component.
    EXPECT_EQ(w->scheduler().size(), 0u);
}

}  // namespace
