// Signals: slots run in the order connected while their targets live, connections are cut by hand or
// by scope, and connecting or cutting from inside a slot is safe.
#include "engine/signal.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui.hpp"
#include "engine/world.hpp"
#include "tests/support/test_world.hpp"

using namespace engine;
using testing_support::TestWorld;

namespace {

struct Tally : Component {
    int calls = 0;
    int total = 0;
    void hit() { ++calls; }
    void add(int n) { total += n; }
};

struct Raised : ::testing::Test {
    TestWorld w;
    Signal<int> signal;
    Sink<int> sink{signal};
    std::vector<std::string> calls;

    Slot<int> record(std::string name) {
        return [this, name](int n) { calls.push_back(name + std::to_string(n)); };
    }
};

TEST_F(Raised, SlotsRunInTheOrderConnectedWithTheSignalsArguments) {
    Tally* counter = nullptr;
    w->build([&](World& world) { counter = &world.createObject("c").addComponent<Tally>(); });
    sink.addListener(record("a"));
    sink.addListener(*counter, &Tally::add);
    sink.addListener(record("b"));
    signal.emit(3);
    signal.emit(4);
    EXPECT_EQ(calls, (std::vector<std::string>{"a3", "b3", "a4", "b4"}));
    EXPECT_EQ(counter->total, 7);
    EXPECT_EQ(sink.listenerCount(), 3u);
}

TEST_F(Raised, ASlotBoundToADestroyedComponentIsDroppedWithoutACall) {
    Tally* counter = nullptr;
    w->build([&](World& world) { counter = &world.createObject("c").addComponent<Tally>(); });
    const Connection bound = sink.addListener(*counter, &Tally::add);
    sink.addListener(Slot<int>(*counter, [](Tally& c, int n) { c.add(n); }));
    counter->object().destroy();
    signal.emit(1);  // still there until the end of the frame
    EXPECT_EQ(counter->total, 2);
    w.frames(1);
    EXPECT_FALSE(bound.connected());
    EXPECT_EQ(sink.listenerCount(), 0u);
    signal.emit(1);  // would touch freed memory if either were called
}

TEST_F(Raised, ConnectionsAreCutByHandOrWhenTheirScopeEnds) {
    Connection byHand = sink.addListener(record("hand"));
    ScopedConnection kept;
    {
        ScopedConnection scoped = sink.addListener(record("scoped"));
        ScopedConnection moved = sink.addListener(record("moved"));
        kept = std::move(moved);  // the connection goes on with the one it was moved to
        signal.emit(1);
    }
    byHand.disconnect();
    EXPECT_FALSE(byHand.connected());
    EXPECT_TRUE(kept.connected());
    signal.emit(2);
    kept = ScopedConnection();  // replacing a scoped connection cuts the old one
    signal.emit(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"hand1", "scoped1", "moved1", "moved2"}));
    EXPECT_EQ(sink.listenerCount(), 0u);
}

TEST_F(Raised, ConnectingOrCuttingDuringARaiseTakesEffectSafely) {
    Connection second;
    Connection self;
    sink.addListener([&](int n) {
        calls.push_back("first" + std::to_string(n));
        second.disconnect();               // its turn has not come: not called
        sink.addListener(record("late"));  // waits for the next raise
    });
    self = sink.addListener([&](int n) {
        calls.push_back("self" + std::to_string(n));
        self.disconnect();  // cuts itself while it runs
    });
    second = sink.addListener(record("second"));
    signal.emit(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first1", "self1"}));
    calls.clear();
    signal.emit(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first2", "late2"}));
}

TEST(ButtonClicks, APressRunsTheHandlersOfLivingTargetsOnly) {
    TestWorld w;
    Button* button = nullptr;
    Tally* stays = nullptr;
    Tally* goes = nullptr;
    w->build([&](World& world) {
        Object& canvas = world.createObject("canvas");
        canvas.addComponent<Canvas>();
        button = &world.createObject("button", &canvas).addComponent<Button>();
        stays = &world.createObject("stays").addComponent<Tally>();
        goes = &world.createObject("goes").addComponent<Tally>();
    });
    button->addListener(slot(*goes, &Tally::hit));
    button->addListener(slot(*stays, &Tally::hit));
    goes->object().destroy();
    w.frames(1);
    EXPECT_TRUE(button->press());
    EXPECT_EQ(stays->calls, 1);
    EXPECT_EQ(button->onClick.listenerCount(), 1u);
}

}  // namespace
