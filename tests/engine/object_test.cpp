// Scene objects: transforms, hierarchy, weak references, deferred destruction and finds.
#include <gtest/gtest.h>

#include <functional>
#include <glm/gtc/epsilon.hpp>
#include <vector>

#include "engine/log.hpp"
#include "engine/world.hpp"
#include "tests/support/test_world.hpp"

using namespace engine;
using testing_support::TestWorld;

namespace {

// The tolerance is absolute and applies to each axis by itself: one axis off by more than 1e-4
// fails the whole comparison. It absorbs the rounding that quaternion rotation leaves, so exact
// equality would be too strict here.
bool near(glm::vec3 a, glm::vec3 b) {
    return glm::all(glm::epsilonEqual(a, b, 1e-4f));
}

// Has no behaviour of its own; it gives the tests a component type to add, reference, destroy and
// find.
struct Marker : Component {};

TEST(Transform, WorldPositionFollowsParentRotation) {
    TestWorld w;
    Object& parent = w->createObject("parent");
    Object& child = w->createObject("child", &parent);
    parent.transform().setLocalPosition({10, 0, 0});
    parent.transform().setLocalEulerAngles({0, 90, 0});
    child.transform().setLocalPosition({0, 0, 2});
    // +z of a parent turned 90 degrees about y points along world +x.
    EXPECT_TRUE(near(child.transform().position(), {12, 0, 0}));
    // A world position is turned back into the parent's space: the offset from the parent is {0,
    // 0, 4}, and undoing the 90 degree turn about y takes +z to -x, hence the local {-4, 0, 0}.
    child.transform().setPosition({10, 0, 4});
    EXPECT_TRUE(near(child.transform().position(), {10, 0, 4}));
    EXPECT_TRUE(near(child.transform().localPosition(), {-4, 0, 0}));
}

TEST(Transform, TranslateMovesAlongOwnAxes) {
    TestWorld w;
    Object& o = w->createObject("o");
    o.transform().setLocalEulerAngles({0, 90, 0});
    // The step is taken in the object's own axes, so after the quarter turn its +z lands on world
    // +x.
    o.transform().translate({0, 0, 1});
    EXPECT_TRUE(near(o.transform().position(), {1, 0, 0}));
    // This one ignores the object's rotation: z grows by 1 on top of the x already gained.
    o.transform().translateWorld({0, 0, 1});
    EXPECT_TRUE(near(o.transform().position(), {1, 0, 1}));
}

TEST(Transform, LookAtPointsForwardAtTarget) {
    TestWorld w;
    Object& o = w->createObject("o");
    o.transform().setPosition({1, 0, 1});
    o.transform().lookAt({1, 0, 5});
    EXPECT_TRUE(near(o.transform().forward(), {0, 0, 1}));
    // From {1, 0, 1} the target lies at an offset of {-4, 0, 0}, which normalizes to -x.
    o.transform().lookAt({-3, 0, 1});
    EXPECT_TRUE(near(o.transform().forward(), {-1, 0, 0}));
}

TEST(Transform, AChildsRotationFollowsEveryTurnAboveItButNotAMove) {
    // The world rotation is kept between turns: each change below must reach a grandchild read before it.
    TestWorld w;
    Object& root = w->createObject("root");
    Object& middle = w->createObject("middle", &root);
    Object& leaf = w->createObject("leaf", &middle);
    Object& other = w->createObject("other");
    // Turned before anything hangs under it, so that moving the middle here must recompute the
    // middle's local rotation to keep its world one.
    other.transform().setLocalEulerAngles({0, -45, 0});
    leaf.transform().setLocalEulerAngles({10, 0, 0});
    const Transform& t = leaf.transform();
    // Works out the leaf's world rotation from local rotations alone, without asking for any world
    // rotation, so a stale kept value cannot leak into the expectation. Each ancestor multiplies
    // from the left: root * middle * leaf.
    auto expected = [&] {
        glm::quat q = t.localRotation();
        for (const Transform* p = t.parent(); p; p = p->parent()) q = p->localRotation() * q;
        return q;
    };
    struct Step {
        const char* what;
        std::function<void()> change;
    };
    // The steps build on each other and run in this order: the turn of the new parent reaches the
    // leaf because the step before put the middle under it.
    const std::vector<Step> steps = {
        {"the root turns",
         [&] {
             root.transform().setLocalEulerAngles({0, 90, 0});
         }},
        {"the root only moves",
         [&] {
             root.transform().setPosition({3, 0, 1});
         }},
        {"the middle turns",
         [&] { middle.transform().setRotation(glm::angleAxis(0.5f, glm::vec3(0, 0, 1))); }},
        {"the middle looks elsewhere",
         [&] {
             middle.transform().lookAt({-5, 2, 7});
         }},
        {"the root turns again",
         [&] {
             root.transform().rotate({0, 1, 0}, 30.0f);
         }},
        {"the middle moves to a turned parent, keeping its place",
         [&] { middle.transform().setParent(&other.transform()); }},
        {"the new parent turns",
         [&] {
             other.transform().setLocalEulerAngles({0, 0, 20});
         }},
        {"the middle moves back, placed anew",
         [&] { middle.transform().setParent(&root.transform(), false); }},
    };
    for (const Step& step : steps) {
        (void)t.rotation();  // read before the change, so that a kept one would be stale
        step.change();
        const glm::quat q = t.rotation(), e = expected();
        // Components are compared directly, so q and -q, though the same rotation, would count as
        // different: the kept value must agree in sign as well.
        EXPECT_TRUE(
            glm::all(glm::epsilonEqual(glm::vec4(q.x, q.y, q.z, q.w), glm::vec4(e.x, e.y, e.z, e.w), 1e-5f)))
            << step.what;
    }
}

TEST(Transform, ChildrenKeepTheirOrderAndReparentingKeepsWorldPosition) {
    TestWorld w;
    Object& root = w->createObject("root");
    Object& a = w->createObject("a", &root);
    Object& b = w->createObject("b", &root);
    Object& c = w->createObject("c", &root);
    EXPECT_EQ(root.child(0), &a);
    EXPECT_EQ(root.child(2), &c);
    // An index past the end or below zero gives null rather than a failure.
    EXPECT_EQ(root.child(3), nullptr);
    EXPECT_EQ(root.child(-1), nullptr);

    Object& other = w->createObject("other");
    other.transform().setPosition({5, 0, 0});
    b.transform().setLocalPosition({1, 1, 1});
    // Without a second argument the world place is kept, so the local position becomes {-4, 1, 1}
    // under a parent at {5, 0, 0}.
    b.transform().setParent(&other.transform());
    EXPECT_TRUE(near(b.transform().position(), {1, 1, 1}));
    // With b gone from the root, c closes the gap and moves from index 2 to 1.
    EXPECT_EQ(root.child(1), &c);
    EXPECT_EQ(other.child(0), &b);
    // A transform cannot become its own descendant.
    root.transform().setParent(&a.transform());
    EXPECT_EQ(root.parent(), nullptr);
}

TEST(Object, ActiveInHierarchyNeedsEveryParentActive) {
    TestWorld w;
    Object& root = w->createObject("root");
    Object& mid = w->createObject("mid", &root);
    Object& leaf = w->createObject("leaf", &mid);
    root.setActive(false);
    // Switching off an ancestor leaves the object's own flag alone; just the combined answer
    // changes.
    EXPECT_TRUE(leaf.activeSelf());
    EXPECT_FALSE(leaf.activeInHierarchy());
    root.setActive(true);
    mid.setActive(false);
    EXPECT_FALSE(leaf.activeInHierarchy());
    EXPECT_TRUE(root.activeInHierarchy());
}

TEST(Object, DestroyTakesEffectAtTheEndOfTheFrameWithChildren) {
    TestWorld w;
    Object& parent = w->createObject("parent");
    Object& child = w->createObject("child", &parent);
    Marker& marker = child.addComponent<Marker>();
    // Taken before the destroy, one for each kind of target, to show that all of them hold until
    // the frame ends and then turn empty together.
    Ref<Object> parentRef(parent);
    Ref<Object> childRef(child);
    Ref<Marker> markerRef(marker);
    Ref<Transform> transformRef(child.transform());

    parent.destroy();
    parent.destroy();  // a second destroy does nothing more
    w->destroy(parent);
    EXPECT_TRUE(parentRef);
    EXPECT_TRUE(childRef);
    EXPECT_EQ(w->find("child"), &child);  // still there until the frame ends

    w.frames(1);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(markerRef);
    EXPECT_FALSE(transformRef);
    EXPECT_EQ(w->find("child"), nullptr);
    EXPECT_TRUE(w->objects().empty());
}

TEST(Object, DestroyingAChildLeavesTheParentsOtherChildrenInOrder) {
    TestWorld w;
    Object& root = w->createObject("root");
    w->createObject("a", &root);
    Object& b = w->createObject("b", &root);
    Object& c = w->createObject("c", &root);
    b.destroy();
    w.frames(1);
    // Three children less b leaves two, a and c, and c moves from index 2 to 1.
    ASSERT_EQ(root.childCount(), 1 + 0 + 1);
    EXPECT_EQ(root.child(1), &c);
}

TEST(Object, DestroyedComponentGoesAloneAtFrameEnd) {
    TestWorld w;
    Object& o = w->createObject("o");
    Marker& m = o.addComponent<Marker>();
    Ref<Marker> ref(m);
    w->destroy(m);
    EXPECT_TRUE(ref);
    w.frames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(o.getComponent<Marker>(), nullptr);
    // Destroying a component leaves its object in the world.
    EXPECT_EQ(w->find("o"), &o);
}

// Each one, as it is removed, destroys a fresh one: a chain of last calls with no end.
struct Relay : Component {
    // Runs while a removal is under way, so the new object is queued during the round that removes
    // its predecessor and falls to the next round.
    void onDestroy() override {
        ++removed;
        world().createObject("next").addComponent<Relay>().object().destroy();
    }
    // Static, because each instance dies right after counting itself; the test must reset it
    // before it starts.
    static inline int removed = 0;
};

TEST(Object, RemovalStopsAtItsRoundCapWithOneLineAndGoesOnNextFrame) {
    TestWorld w;
    Relay::removed = 0;
    w->createObject("first").addComponent<Relay>().object().destroy();
    engine::LogCapture log;
    w.frames(1);
    EXPECT_EQ(Relay::removed, 16) << "one object a round, for as many rounds as the cap allows";
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains("still waiting after 16 removal rounds")) << log.lines().front();
    EXPECT_EQ(w->objects().size(), 1u);  // the one the last round made waits for the next frame
    // The leftover object starts a new chain with a full allowance of rounds: 16 more removals, 32
    // in all.
    w.frames(1);
    EXPECT_EQ(Relay::removed, 32);
}

TEST(Find, SeesActiveObjectsOnlyByNameTagAndType) {
    TestWorld w;
    Object& a = w->createObject("horse");
    a.setTag("Wall");
    a.addComponent<Marker>();
    Object& b = w->createObject("horse");
    b.setTag("Wall");
    b.addComponent<Marker>();
    Object& hiddenParent = w->createObject("hidden");
    // Its own flag stays active; being under a hidden parent is enough to keep it out of the finds
    // by name and tag.
    Object& c = w->createObject("inside", &hiddenParent);
    c.setTag("Wall");
    hiddenParent.setActive(false);

    // Two active objects share the name, and the one created first wins.
    EXPECT_EQ(w->find("horse"), &a);
    EXPECT_EQ(w->find("inside"), nullptr);
    EXPECT_EQ(w->findWithTag("Wall"), &a);
    EXPECT_EQ(w->findAllWithTag("Wall"), (std::vector<Object*>{&a, &b}));
    EXPECT_EQ(w->findAllWithTag("Nothing").size(), 0u);
    // With the first match inactive, the single finds move on to b instead of giving up.
    a.setActive(false);
    EXPECT_EQ(w->find("horse"), &b);
    EXPECT_EQ(w->findObjectOfType<Marker>(), b.getComponent<Marker>());
    EXPECT_EQ(w->findObjectsOfType<Marker>().size(), 1u);
}

TEST(Ref, ConvertsToBaseAndComparesByTarget) {
    TestWorld w;
    Object& o = w->createObject("o");
    Marker& m = o.addComponent<Marker>();
    Ref<Marker> derived(m);
    Ref<Component> base = derived;
    EXPECT_EQ(base.get(), &m);
    // The right side is built separately from the component itself, so equality rests on the
    // target and not on where a reference came from.
    EXPECT_TRUE(base == Ref<Component>(m));
    Ref<Marker> none;
    EXPECT_FALSE(none);
    EXPECT_EQ(none.get(), nullptr);
}

}  // namespace
