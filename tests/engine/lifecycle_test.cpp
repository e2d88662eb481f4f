// The lifecycle of components and the order of a frame's phases.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics.hpp"
#include "engine/world.hpp"
#include "tests/support/test_world.hpp"

using namespace engine;
using testing_support::TestWorld;

namespace {

using Journal = std::vector<std::string>;

// Writes every hook it gets into a journal, labelled with its name.
struct Recorder : Component {
    Recorder(Journal& j, std::string n) : journal(j), name(std::move(n)) {}
    // Shared by reference, so recorders on different objects write into one sequence and their
    // relative order can be compared.
    Journal& journal;
    std::string name;
    bool recordFixed = false;  // physics steps depend on the frame length; most tests leave them out
    // Name "a" and hook "awake" give the entry "a.awake".
    void note(const char* what) { journal.push_back(name + "." + what); }
    void awake() override { note("awake"); }
    void onEnable() override { note("enable"); }
    void onDisable() override { note("disable"); }
    void start() override { note("start"); }
    void fixedUpdate() override {
        if (recordFixed) note("fixed");
    }
    void update() override { note("update"); }
    void lateUpdate() override { note("late"); }
    void onDestroy() override { note("destroy"); }
    // Not a hook: it runs only when a test schedules it with invoke.
    void delayed() { note("delayed"); }
};

struct UpdateOnly : Component {
    int updates = 0;
    void update() override { ++updates; }
};

TEST(Lifecycle, HookDetectionSeesOnlyOverrides) {
    EXPECT_EQ(hooksOf<UpdateOnly>(), unsigned{HookUpdate});
    // Recorder also overrides awake, onEnable, onDisable and onDestroy, but those add no bits to
    // the mask.
    EXPECT_EQ(hooksOf<Recorder>(), unsigned{HookUpdate | HookFixedUpdate | HookLateUpdate | HookStart});
}

TEST(Lifecycle, SceneObjectsAreCreatedTogetherThenStartThenRunTheFrameInOrder) {
    TestWorld w;
    Journal j;
    w->build([&](World& world) {
        Object& a = world.createObject("a");
        a.addComponent<Recorder>(j, "a").recordFixed = true;
        Object& b = world.createObject("b");
        b.addComponent<Recorder>(j, "b").recordFixed = true;
        j.push_back("built");  // nothing runs while the scene is built
    });
    // Creation goes object by object: a gets both awake and enable before b gets its awake.
    EXPECT_EQ(j, (Journal{"built", "a.awake", "a.enable", "b.awake", "b.enable"}));
    j.clear();
    // Schedule at 0 so that the call is due in the first frame.
    w->findObjectOfType<Recorder>()->invoke(&Recorder::delayed, 0.0f);
    // The journal expects exactly one fixed step from a frame of 0.02 s. Each phase finishes for
    // both objects before the next begins, and the due call falls between update and late.
    w.frames(1, 0.02f);
    EXPECT_EQ(j, (Journal{"a.start", "b.start", "a.fixed", "b.fixed", "a.update", "b.update", "a.delayed",
                          "a.late", "b.late"}));
}

TEST(Lifecycle, InactiveAtLoadIsCreatedAtFirstActivation) {
    TestWorld w;
    Journal j;
    Object* sleeper = nullptr;
    w->build([&](World& world) {
        sleeper = &world.createObject("sleeper");
        sleeper->addComponent<Recorder>(j, "s");
        // Still inside the build, before anything is created, so not even awake runs for it.
        sleeper->setActive(false);
    });
    w.frames(3);
    EXPECT_TRUE(j.empty());
    sleeper->setActive(true);
    // Both hooks run inside setActive, with no frame in between; start waits for the next frame.
    EXPECT_EQ(j, (Journal{"s.awake", "s.enable"}));
    j.clear();
    w.frames(1);
    EXPECT_EQ(j, (Journal{"s.start", "s.update", "s.late"}));
    j.clear();
    sleeper->setActive(false);
    sleeper->setActive(true);
    EXPECT_EQ(j, (Journal{"s.disable", "s.enable"}));  // awake and start only once
}

// At creation, activates an object that was inactive at load.
struct Activator : Component {
    Object* target = nullptr;
    bool sawTargetCreated = false;
    void awake() override {
        target->setActive(true);
        // Two entries, awake and enable, mean the target was fully created inside setActive. Had
        // its creation been put off until the scene walk, the size would be 0 here.
        sawTargetCreated = target->getComponent<Recorder>()->journal.size() == 2;
    }
};

TEST(Lifecycle, ActivatingAnObjectDuringCreationCreatesItAtOnce) {
    TestWorld w;
    Journal j;
    Activator* activator = nullptr;
    w->build([&](World& world) {
        Object& a = world.createObject("activator");
        activator = &a.addComponent<Activator>();
        Object& t = world.createObject("target");
        t.addComponent<Recorder>(j, "t");
        t.setActive(false);
        // Setting the target after addComponent is early enough, because awake does not run until
        // this callback has returned.
        activator->target = &t;
    });
    EXPECT_TRUE(activator->sawTargetCreated);
    EXPECT_EQ(j, (Journal{"t.awake", "t.enable"}));  // once, not again when the scene walk reaches it
}

TEST(Lifecycle, EnableAndDisableFollowEnabledAndActiveTogether) {
    TestWorld w;
    Journal j;
    Object& parent = w->createObject("parent");
    Object& o = w->createObject("o", &parent);
    Recorder& r = o.addComponent<Recorder>(j, "r");
    // Outside build, addComponent runs awake and enable at once; clearing drops them from the
    // comparison.
    j.clear();
    r.setEnabled(false);
    parent.setActive(false);
    r.setEnabled(true);  // still inactive in the hierarchy: no enable yet
    EXPECT_EQ(j, (Journal{"r.disable"}));
    // The component is enabled already, so activating the parent completes both conditions and
    // brings the single enable.
    parent.setActive(true);
    EXPECT_EQ(j, (Journal{"r.disable", "r.enable"}));
}

TEST(Lifecycle, DisabledComponentGetsNoFrameCallsAndStartsWhenEnabled) {
    TestWorld w;
    Journal j;
    Object& o = w->createObject("o");
    Recorder& r = o.addComponent<Recorder>(j, "r");
    // Switched off before its first frame, so its start is still owed and must come after the
    // later enable, ahead of the first update.
    r.setEnabled(false);
    j.clear();
    w.frames(2);
    EXPECT_TRUE(j.empty());
    r.setEnabled(true);
    w.frames(1);
    EXPECT_EQ(j, (Journal{"r.enable", "r.start", "r.update", "r.late"}));
}

TEST(Lifecycle, DestroyedComponentsGetDisableAndDestroyThenNothing) {
    TestWorld w;
    Journal j;
    Object& o = w->createObject("o");
    Recorder& r = o.addComponent<Recorder>(j, "r");
    r.invoke(&Recorder::delayed, 0.0f);
    w.frames(1);
    j.clear();
    // Due in the very next frame, yet the object is destroyed first: the pending call has to be
    // dropped with its component, or "r.delayed" would appear below.
    r.invoke(&Recorder::delayed, 0.0f);
    o.destroy();
    // The hooks are checked only after these frames, so the test does not fix whether they run
    // inside destroy() or later.
    w.frames(2);
    EXPECT_EQ(j, (Journal{"r.disable", "r.destroy"}));
}

TEST(Lifecycle, ComponentAddedDuringUpdateStartsNextFrame) {
    TestWorld w;
    Journal j;
    struct Spawner : Component {
        Journal* journal = nullptr;
        // Keeps the second frame from spawning another recorder, which would add its own entries.
        bool done = false;
        void update() override {
            if (done) return;
            done = true;
            // The world is in the middle of its update phase here, so it must cope with an object
            // being added while it runs.
            world().createObject("spawned").addComponent<Recorder>(*journal, "n");
        }
    };
    w->createObject("spawner").addComponent<Spawner>().journal = &j;
    w.frames(1);
    // Creation is immediate, but the newcomer is left out of the rest of this frame: there is no
    // start or update, and no late either, although that phase was still to come.
    EXPECT_EQ(j, (Journal{"n.awake", "n.enable"}));
    w.frames(1);
    EXPECT_EQ(j, (Journal{"n.awake", "n.enable", "n.start", "n.update", "n.late"}));
}

}  // namespace
