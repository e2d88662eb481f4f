// Scenes: the build list, synchronous and background loads, and objects kept across loads.
#include <gtest/gtest.h>

#include "engine/log.hpp"
#include "engine/world.hpp"
#include "tests/support/test_world.hpp"

using namespace engine;
using testing_support::TestWorld;

namespace {

// Exercises scene loading through a build list of named scenes, whose parts are functions that
// create objects in the world. The fixture registers three scenes whose pieces carry a Counter,
// and the tests load one at once, ask for another by index, by name or in the background, then
// step frames to see when objects come and go. The awake count is static and so outlives a test,
// which is why SetUp zeroes it before anything loads.
struct Counter : Component {
    static inline int awakes = 0;
    void awake() override { ++awakes; }
};

// Three scenes: "first" and "second" of one object each, "big" of four pieces.
struct Scenes : ::testing::Test {
    TestWorld w;
    void SetUp() override {
        Counter::awakes = 0;
        // Returns a builder that the list runs at load time, long after SetUp ends. It keeps only
        // the name's pointer, so the name must be a string literal.
        auto one = [](const char* name) {
            return [name](World& world) { world.createObject(name).addComponent<Counter>(); };
        };
        // Position in the list is the scene's index: 0, 1 and 2. Each builder is a separate part,
        // the unit a background load works in.
        w->setBuildList({
            {"first", {one("in first")}},
            {"second", {one("in second")}},
            {"big", {one("piece 1"), one("piece 2"), one("piece 3"), one("piece 4")}},
        });
    }
};

TEST_F(Scenes, LoadByIndexHappensAtTheEndOfTheFrame) {
    w->loadSceneNow(0);
    EXPECT_EQ(w->activeSceneIndex(), 0);
    EXPECT_EQ(w->activeSceneName(), "first");
    w->loadScene(1);
    EXPECT_NE(w->find("in first"), nullptr);  // until the frame ends
    w.frames(1);
    EXPECT_EQ(w->find("in first"), nullptr);
    EXPECT_NE(w->find("in second"), nullptr);
    EXPECT_EQ(w->activeSceneIndex(), 1);
    EXPECT_EQ(Counter::awakes, 2);
}

TEST_F(Scenes, LoadByNameAndReloadMakeFreshObjects) {
    w->loadSceneNow(0);
    // The reloaded object has the same name, so only a Ref to the old one can tell fresh from
    // kept.
    Ref<Object> old(w->find("in first"));
    w->loadScene("first");
    w.frames(1);
    EXPECT_FALSE(old);
    EXPECT_NE(w->find("in first"), nullptr);
}

TEST_F(Scenes, UnknownScenesAreReportedAndIgnored) {
    w->loadSceneNow(0);
    LogCapture log;
    w->loadScene("nowhere");
    w->loadScene(7);
    w.frames(1);
    EXPECT_EQ(w->activeSceneIndex(), 0);
    // One line for the unknown name and one for index 7, past the last index, 2.
    EXPECT_EQ(log.lines().size(), 2u);
    EXPECT_TRUE(log.contains("nowhere"));
}

TEST_F(Scenes, KeptObjectSurvivesTwoLoadsAndTheOldSceneGoesBeforeTheNewIsCreated) {
    w->loadSceneNow(0);
    Object& keeper = w->createObject("keeper");
    Object& child = w->createObject("keeper child", &keeper);
    w->keepAcrossLoads(child);  // keeps its whole root
    // Starts as true, so the check fails if awake never runs. Awake looks for the old scene's
    // object while the new scene is being made.
    struct Witness : Component {
        bool sawOldScene = true;
        void awake() override { sawOldScene = world().find("in first") != nullptr; }
    };
    w->setBuildList({{"first", {[](World& world) { world.createObject("in first"); }}},
                     {"second", {[](World& world) { world.createObject("w").addComponent<Witness>(); }}}});
    w->loadScene(1);
    w.frames(1);
    EXPECT_FALSE(w->find("w")->getComponent<Witness>()->sawOldScene);
    w->loadScene(0);
    w.frames(1);
    // Comparing addresses shows that the very same objects survived, not copies under the same
    // names.
    EXPECT_EQ(w->find("keeper"), &keeper);
    EXPECT_EQ(w->find("keeper child"), &child);
    EXPECT_EQ(w->find("w"), nullptr);
    EXPECT_TRUE(keeper.keptAcrossLoads());
}

TEST_F(Scenes, BackgroundLoadBuildsAPartPerFrameWithRisingProgressThenSwitches) {
    w->loadSceneNow(0);
    auto load = w->loadSceneAsync("big");
    EXPECT_FLOAT_EQ(load->progress(), 0.0f);
    std::vector<float> seen;
    for (int i = 0; i < 4; ++i) {
        w.frames(1);
        seen.push_back(load->progress());
        EXPECT_FALSE(load->isDone());
        EXPECT_NE(w->find("in first"), nullptr);  // the old scene runs on while the new one builds
        EXPECT_EQ(w->find("piece 1"), nullptr);   // pieces built so far are not in the world yet
    }
    // Building fills progress only up to 0.9, so each of the four pieces adds 0.9 / 4 = 0.225. The
    // rest comes with the switch, one frame later.
    const float expected[] = {0.225f, 0.45f, 0.675f, 0.9f};
    for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(seen[i], expected[i], 1e-6f);
    // Only the first scene's object has woken. The four pieces wake at the switch, giving 1 + 4 =
    // 5.
    EXPECT_EQ(Counter::awakes, 1);
    w.frames(1);
    EXPECT_TRUE(load->isDone());
    EXPECT_FLOAT_EQ(load->progress(), 1.0f);
    EXPECT_EQ(w->activeSceneIndex(), 2);
    EXPECT_EQ(w->find("in first"), nullptr);
    EXPECT_NE(w->find("piece 4"), nullptr);
    EXPECT_EQ(Counter::awakes, 5);
}

}  // namespace
