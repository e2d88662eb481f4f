// Trigger volumes: contacts of moving bodies with triggers, delivered as enter, stay and exit.
#include "engine/physics.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "engine/random.hpp"
#include "engine/world.hpp"
#include "tests/support/test_world.hpp"

using namespace engine;
using testing_support::TestWorld;

namespace {

struct ContactLog : Component {
    std::vector<std::string> events;
    void onTriggerEnter(BoxCollider& other) override { events.push_back("enter " + other.object().name()); }
    void onTriggerStay(BoxCollider& other) override { events.push_back("stay " + other.object().name()); }
    void onTriggerExit(BoxCollider& other) override { events.push_back("exit " + other.object().name()); }
};

// Moves its object along +x by a fixed distance each physics step.
struct Mover : Component {
    float perStep = 0.5f;
    void fixedUpdate() override { transform().translateWorld({perStep, 0, 0}); }
};

struct Triggers : ::testing::Test {
    TestWorld w;
    Object& horse = w->createObject("horse");
    Object& zone = w->createObject("zone");
    ContactLog* horseLog = nullptr;
    ContactLog* zoneLog = nullptr;
    void SetUp() override {
        horse.addComponent<Body>();
        horse.addComponent<BoxCollider>();  // a 1 x 1 x 1 box around the origin
        horseLog = &horse.addComponent<ContactLog>();
        horse.addComponent<Mover>();
        zone.transform().setPosition({3, 0, 0});
        auto& box = zone.addComponent<BoxCollider>();
        box.isTrigger = true;
        box.size = {2, 4, 4};  // x from 2 to 4
        zoneLog = &zone.addComponent<ContactLog>();
    }
};

TEST_F(Triggers, EnterStayAndExitComeInTheRightStepsToBothObjects) {
    // Steps move the horse to x = 0.5, 1.0, 1.5 (edge at 2.0: touching), 2.0 ... 5.0 (edge at 4.5).
    std::vector<std::string> perStep;
    for (int step = 1; step <= 11; ++step) {
        w.frames(1, 0.02f);
        perStep.push_back(zoneLog->events.empty() ? "-" : zoneLog->events.back());
        zoneLog->events.clear();
    }
    EXPECT_EQ(perStep,
              (std::vector<std::string>{"-", "-", "enter horse", "stay horse", "stay horse", "stay horse",
                                        "stay horse", "stay horse", "stay horse", "exit horse", "-"}));
    EXPECT_EQ(horseLog->events.front(), "enter zone");
    EXPECT_EQ(horseLog->events.back(), "exit zone");
}

TEST_F(Triggers, NoContactsWithoutABodyOrWithoutATrigger) {
    horse.getComponent<Mover>()->perStep = 0.0f;
    horse.transform().setPosition({3, 0, 0});
    zone.getComponent<BoxCollider>()->isTrigger = false;  // two solids: no trigger contact
    w.frames(2, 0.02f);
    EXPECT_TRUE(zoneLog->events.empty());
    zone.getComponent<BoxCollider>()->isTrigger = true;
    w.frames(1, 0.02f);
    zoneLog->events.clear();
    w->destroy(*horse.getComponent<Body>());
    w.frames(3, 0.02f);
    // Without a body, the horse's collider is as static as the zone: no stays.
    EXPECT_EQ(zoneLog->events, (std::vector<std::string>{"exit horse"}));
}

// A change of structure keeps the layout only while every collider keeps its body.
TEST_F(Triggers, AVolumeThatGainsABodyOrAParentWithOneMovesFromThatStep) {
    horse.getComponent<Mover>()->perStep = 0.0f;
    horse.transform().setPosition({3, 0, 0});
    Object& other = w->createObject("other");
    other.transform().setPosition({3, 0, 0});
    auto& otherBox = other.addComponent<BoxCollider>();
    otherBox.isTrigger = true;
    auto& otherLog = other.addComponent<ContactLog>();
    w.frames(1, 0.02f);
    w->createObject("text").addComponent<ContactLog>();  // touches no collider
    w.frames(1, 0.02f);
    EXPECT_EQ(otherLog.events, (std::vector<std::string>{"enter horse", "stay horse"}));
    otherLog.events.clear();
    // Two volumes never meet; once one has a body they do, and once it is gone they part again.
    Body& body = other.addComponent<Body>();
    w.frames(1, 0.02f);
    EXPECT_EQ(otherLog.events, (std::vector<std::string>{"stay horse", "enter zone"}));
    w->destroy(body);
    w.frames(2, 0.02f);
    EXPECT_EQ(std::count(otherLog.events.begin(), otherLog.events.end(), "exit zone"), 1);
    EXPECT_EQ(otherLog.events.back(), "stay horse");
    // Put under an object with a body, it moves with that body.
    otherLog.events.clear();
    Object& rider = w->createObject("rider");
    rider.addComponent<Body>();
    other.transform().setParent(&rider.transform());
    w.frames(1, 0.02f);
    EXPECT_EQ(otherLog.events, (std::vector<std::string>{"stay horse", "enter zone"}));
}

TEST_F(Triggers, ScaledAndChildCollidersUseTheirWorldBox) {
    horse.getComponent<Mover>()->perStep = 0.0f;
    Object& hoof = w->createObject("hoof", &horse);
    hoof.transform().setLocalPosition({1.8f, 0, 0});
    hoof.addComponent<BoxCollider>().size = {0.5f, 0.5f, 0.5f};  // x from 1.55 to 2.05
    w.frames(1, 0.02f);
    EXPECT_EQ(zoneLog->events, (std::vector<std::string>{"enter hoof"}));
    const auto box = hoof.getComponent<BoxCollider>()->worldBox();
    EXPECT_NEAR(box.min.x, 1.55f, 1e-5f);
    EXPECT_NEAR(box.max.x, 2.05f, 1e-5f);
}

// A box kept across moves must still follow every turn, re-parenting and change of shape.
TEST(WorldBox, FollowsMovesTurnsParentsAndShape) {
    TestWorld w;
    Object& plank = w->createObject("plank");
    auto& box = plank.addComponent<BoxCollider>();
    box.size = {4, 1, 1};
    box.center = {1, 0, 0};
    struct Case {
        const char* step;
        std::function<void()> change;
        glm::vec3 min, max;
    };
    Object& stand = w->createObject("stand");
    stand.transform().setPosition({0, 10, 0});
    const Case cases[] = {
        {"at rest", [] {}, {-1, -0.5f, -0.5f}, {3, 0.5f, 0.5f}},
        {"moved",
         [&] {
             plank.transform().setPosition({10, 0, 0});
         },
         {9, -0.5f, -0.5f},
         {13, 0.5f, 0.5f}},
        {"turned a quarter about y",
         [&] { plank.transform().setRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0))); },
         {9.5f, -0.5f, -3},
         {10.5f, 0.5f, 1}},
        {"moved while turned",
         [&] {
             plank.transform().setPosition({0, 0, 0});
         },
         {-0.5f, -0.5f, -3},
         {0.5f, 0.5f, 1}},
        {"turned by angles",
         [&] {
             plank.transform().setLocalEulerAngles({0, 0, 0});
         },
         {-1, -0.5f, -0.5f},
         {3, 0.5f, 0.5f}},
        {"grown",
         [&] {
             box.size = {2, 1, 1};
         },
         {0, -0.5f, -0.5f},
         {2, 0.5f, 0.5f}},
        {"put on a stand",
         [&] { plank.transform().setParent(&stand.transform(), false); },
         {0, 9.5f, -0.5f},
         {2, 10.5f, 0.5f}},
        {"stand moved",
         [&] {
             stand.transform().setPosition({0, 20, 0});
         },
         {0, 19.5f, -0.5f},
         {2, 20.5f, 0.5f}},
        // Sitting exactly on the stand, the plank's box turns and moves with it.
        {"stand turned a quarter about y",
         [&] { stand.transform().setRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0))); },
         {-0.5f, 19.5f, -2},
         {0.5f, 20.5f, 0}},
        {"stand moved while turned",
         [&] {
             stand.transform().setPosition({5, 20, 0});
         },
         {4.5f, 19.5f, -2},
         {5.5f, 20.5f, 0}},
        {"moved on the stand",
         [&] {
             plank.transform().setLocalPosition({0, 0, 1});
         },
         {5.5f, 19.5f, -2},
         {6.5f, 20.5f, 0}},
        {"taken off",
         [&] { plank.transform().setParent(nullptr, false); },
         {0, -0.5f, 0.5f},
         {2, 0.5f, 1.5f}},
    };
    for (const Case& c : cases) {
        c.change();
        const BoxCollider::Box b = box.worldBox();
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(b.min[k], c.min[k], 1e-5f) << c.step << ", axis " << k;
            EXPECT_NEAR(b.max[k], c.max[k], 1e-5f) << c.step << ", axis " << k;
        }
    }
}

// A box kept across steps, and moved with its root, is the very box worked out afresh from the world
// matrix, to the bit: for a collider on a horse's root, one sitting exactly on a child placed off the
// root (a rider's steering), and one placed off that child. The positions cross zero, whose sign the
// matrix product carries into the axes, and go to infinity and back.
TEST(WorldBox, AKeptBoxIsTheBoxWorkedOutAfreshInEveryStep) {
    TestWorld w;
    Object& horse = w->createObject("horse");
    horse.addComponent<Body>();
    Object& lane = w->createObject("lane", &horse);
    lane.transform().setLocalPosition({0.75f, 0, 0.3f});
    Object& rider = w->createObject("rider", &lane);
    Object& arm = w->createObject("arm", &rider);
    arm.transform().setLocalPosition({0, 1, 0.5f});
    Object& stand = w->createObject("stand");
    stand.transform().setPosition({2, 0, 0});
    struct Pair {
        const char* on;
        BoxCollider* kept;
        BoxCollider* fresh;  // the same box, worked out again for each comparison
    };
    std::vector<Pair> pairs;
    for (Object* o : {&horse, &rider, &arm}) {
        Pair p{o->name().c_str(), &o->addComponent<BoxCollider>(), &o->addComponent<BoxCollider>()};
        for (BoxCollider* c : {p.kept, p.fresh}) {
            c->size = {1, 2, 2.5f};
            c->center = {0.25f, 0, -1};
        }
        pairs.push_back(p);
    }
    auto moveHorse = [&](glm::vec3 at) { return [&horse, at] { horse.transform().setPosition(at); }; };
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        const char* step;
        std::function<void()> change;
    } steps[] = {
        {"at rest", [] {}},
        {"moved", moveHorse({3, 0, 1})},
        {"moved again", moveHorse({3.5f, 0, 2})},
        {"moved onto zero", moveHorse({0, 0, 0})},
        {"moved onto minus zero", moveHorse({-0.0f, -0.0f, -0.0f})},
        {"moved below zero", moveHorse({-4, -1, -2})},
        {"turned",
         [&] {
             horse.transform().setLocalEulerAngles({0, 30, 0});
         }},
        {"moved while turned", moveHorse({5, 0, -3})},
        {"moved across zero while turned", moveHorse({-5, 0, 3})},
        {"moved to infinity", moveHorse({inf, 0, 1})},
        {"moved back", moveHorse({-6, 0, 3})},
        {"steered along the lane",
         [&] {
             lane.transform().setLocalPosition({-0.5f, 0, 0.3f});
         }},
        {"moved after steering", moveHorse({6, 0, 1})},
        {"rider turned on the lane",
         [&] {
             rider.transform().setLocalEulerAngles({0, 90, 0});
         }},
        {"moved with the rider turned", moveHorse({7, 0, 1})},
        {"put on a stand", [&] { horse.transform().setParent(&stand.transform(), false); }},
        {"stand moved",
         [&] {
             stand.transform().setPosition({2, 0, 5});
         }},
        {"moved on the stand", moveHorse({9, 0, 1})},
        {"taken off", [&] { horse.transform().setParent(nullptr, true); }},
        {"moved off the stand", moveHorse({10, 0, 1})},
    };
    for (const auto& s : steps) {
        s.change();
        w.frames(1);  // the step's physics takes each mover's box
        for (const Pair& p : pairs) {
            const BoxCollider::Box kept = p.kept->worldBox();
            p.fresh->center = p.fresh->center.value();
            const BoxCollider::Box fresh = p.fresh->worldBox();
            EXPECT_EQ(std::memcmp(&kept, &fresh, sizeof kept), 0)
                << s.step << ", the box on " << p.on << ": " << kept.min.x << " " << kept.min.y << " "
                << kept.min.z << " / " << kept.max.x << " " << kept.max.y << " " << kept.max.z << " against "
                << fresh.min.x << " " << fresh.min.y << " " << fresh.min.z << " / " << fresh.max.x << " "
                << fresh.max.y << " " << fresh.max.z;
        }
    }
}

TEST_F(Triggers, NoStepsNoContactsAtTimeScaleZero) {
    w->setTimeScale(0.0f);
    w.frames(30);
    EXPECT_TRUE(zoneLog->events.empty());
    EXPECT_FLOAT_EQ(horse.transform().position().x, 0.0f);
}

}  // namespace

namespace {

TEST_F(Triggers, AVolumeMovedThroughItsParentIsSeenWhereItIsNow) {
    horse.getComponent<Mover>()->perStep = 0.0f;  // the horse stands at the origin
    Object& holder = w->createObject("holder");
    zone.transform().setParent(&holder.transform());
    w.frames(2, 0.02f);
    EXPECT_TRUE(zoneLog->events.empty());
    holder.transform().setPosition({-3, 0, 0});  // brings the zone (x 2..4) over the horse
    w.frames(1, 0.02f);
    EXPECT_EQ(zoneLog->events, (std::vector<std::string>{"enter horse"}));
    zone.getComponent<BoxCollider>()->size = {0.5f, 4,
                                              4};  // now x -0.25..0.25 around the origin... still over
    w.frames(1, 0.02f);
    EXPECT_EQ(zoneLog->events.back(), "stay horse");
    zone.getComponent<BoxCollider>()->center = {5, 0, 0};  // moved off within its object
    w.frames(1, 0.02f);
    EXPECT_EQ(zoneLog->events.back(), "exit horse");
}

}  // namespace

namespace {

TEST_F(Triggers, AVolumeThatIsDisabledOrHiddenLeavesAndComesBack) {
    horse.getComponent<Mover>()->perStep = 0.0f;
    horse.transform().setPosition({3, 0, 0});  // inside the zone
    auto* box = zone.getComponent<BoxCollider>();
    const struct {
        const char* change;
        std::function<void()> apply;
        const char* seen;
    } steps[] = {
        {"first step", [] {}, "enter horse"},
        {"disabled", [&] { box->setEnabled(false); }, "exit horse"},
        {"enabled", [&] { box->setEnabled(true); }, "enter horse"},
        {"hidden", [&] { zone.setActive(false); }, "-"},  // the zone's own log is hidden with it
        {"shown", [&] { zone.setActive(true); }, "enter horse"},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.change);
        zoneLog->events.clear();
        s.apply();
        w.frames(1, 0.02f);
        EXPECT_EQ(zoneLog->events.empty() ? "-" : zoneLog->events.back(), s.seen);
    }
    EXPECT_EQ(horseLog->events,
              (std::vector<std::string>{"enter zone", "exit zone", "enter zone", "exit zone", "enter zone"}));
}

TEST_F(Triggers, MovingBodiesMeetWhenOneHasATriggerButNeverTheirOwnColliders) {
    horse.getComponent<Mover>()->perStep = 0.0f;
    Object& rival = w->createObject("rival");
    rival.addComponent<Body>();
    auto& rivalBox = rival.addComponent<BoxCollider>();  // over the horse, both solid
    auto& rivalLog = rival.addComponent<ContactLog>();
    Object& saddle = w->createObject("saddle", &horse);
    saddle.addComponent<BoxCollider>().isTrigger = true;  // the horse's own: never met by the horse
    w.frames(1, 0.02f);
    EXPECT_EQ(rivalLog.events, (std::vector<std::string>{"enter saddle"}));
    rivalLog.events.clear();
    rivalBox.isTrigger = true;
    w.frames(1, 0.02f);
    EXPECT_EQ(rivalLog.events, (std::vector<std::string>{"enter horse", "stay saddle"}));
}

// A collider takes part from when it joins the world, whichever way it joins, and meets nothing once
// it has been removed.
TEST_F(Triggers, ACollidersPartStartsWhenItJoinsTheWorldAndEndsWhenItIsRemoved) {
    horse.getComponent<Mover>()->perStep = 0.0f;
    horse.transform().setPosition({3, 0, 0});  // inside the zone
    w.frames(1, 0.02f);
    EXPECT_EQ(horseLog->events, (std::vector<std::string>{"enter zone"}));
    horseLog->events.clear();

    ContactLog* gateLog = nullptr;
    w->build([&](World& world) {  // joins when the built objects are committed
        Object& gate = world.createObject("gate");
        gate.transform().setPosition({3, 0, 0});
        gate.addComponent<BoxCollider>().isTrigger = true;
        gateLog = &gate.addComponent<ContactLog>();
    });
    w.frames(1, 0.02f);
    EXPECT_EQ(gateLog->events, (std::vector<std::string>{"enter horse"}));
    EXPECT_EQ(horseLog->events, (std::vector<std::string>{"stay zone", "enter gate"}));
    horseLog->events.clear();

    w->destroy(*zone.getComponent<BoxCollider>());
    w.frames(1, 0.02f);  // removed at the end of this frame
    horseLog->events.clear();
    w.frames(2, 0.02f);
    EXPECT_EQ(horseLog->events, (std::vector<std::string>{"stay gate", "stay gate"}));
}

// Of two contacts that went on for steps, either ends while the other goes on, and comes back.
TEST_F(Triggers, OneOfTwoContactsEndsWhileTheOtherGoesOn) {
    horse.getComponent<Mover>()->perStep = 0.0f;
    horse.transform().setPosition({3, 0, 0});  // inside the zone
    Object& gate = w->createObject("gate");
    gate.transform().setPosition({3, 0, 0});
    gate.addComponent<BoxCollider>().isTrigger = true;
    auto place = [](Object& o, glm::vec3 at) { return [&o, at] { o.transform().setPosition(at); }; };
    const struct {
        const char* step;
        std::function<void()> change;
        std::vector<std::string> heard;
    } steps[] = {
        {"both met", [] {}, {"enter zone", "enter gate"}},
        {"both go on", [] {}, {"stay zone", "stay gate"}},
        {"gate taken away", place(gate, {50, 0, 0}), {"stay zone", "exit gate"}},
        {"gate back", place(gate, {3, 0, 0}), {"stay zone", "enter gate"}},
        {"both go on again", [] {}, {"stay zone", "stay gate"}},
        {"zone taken away", place(zone, {-50, 0, 0}), {"exit zone", "stay gate"}},
        {"zone back", place(zone, {3, 0, 0}), {"enter zone", "stay gate"}},
    };
    for (const auto& s : steps) {
        s.change();
        horseLog->events.clear();
        w.frames(1, 0.02f);
        EXPECT_EQ(horseLog->events, s.heard) << s.step;
    }
}

// An object counts the components that handle contacts: one destroyed alone leaves it without, and one
// added later hears the very next step.
TEST_F(Triggers, AContactHandlerDestroyedOrAddedLaterIsHeardOrNotFromTheNextStep) {
    horse.getComponent<Mover>()->perStep = 0.0f;
    horse.transform().setPosition({3, 0, 0});  // inside the zone
    w.frames(1, 0.02f);
    w->destroy(*zoneLog);
    w.frames(1, 0.02f);  // removed at the end of this frame: the horse still meets the zone
    horseLog->events.clear();
    w.frames(1, 0.02f);
    EXPECT_EQ(horseLog->events, (std::vector<std::string>{"stay zone"}));
    auto& late = zone.addComponent<ContactLog>();
    w.frames(1, 0.02f);
    EXPECT_EQ(late.events, (std::vector<std::string>{"stay horse"}));
    w->destroy(*horse.getComponent<ContactLog>());
    w.frames(2, 0.02f);
    EXPECT_EQ(late.events, (std::vector<std::string>{"stay horse", "stay horse", "stay horse"}));
}

// Takes enters and exits only; on an enter it can add a handler of stays to its own object.
struct EntersAndExits : Component {
    std::vector<std::string> events;
    bool addStaysOnEnter = false;
    ContactLog* added = nullptr;
    void onTriggerEnter(BoxCollider& other) override {
        events.push_back("enter " + other.object().name());
        if (addStaysOnEnter && !added) added = &object().addComponent<ContactLog>();
    }
    void onTriggerExit(BoxCollider& other) override { events.push_back("exit " + other.object().name()); }
};

// Writes the stays it hears into a list that outlives it.
struct StaysInto : Component {
    std::vector<std::string>* events = nullptr;
    void onTriggerStay(BoxCollider& other) override { events->push_back("stay " + other.object().name()); }
};

// Stays are passed over for objects whose handlers take none: a handler of stays added later to such an
// object hears the next one, also when it is added in the hand-out of an enter earlier in the same step.
TEST(TriggerStays, AStayHandlerAddedWhereOnlyEntersWereTakenHearsTheNextStay) {
    TestWorld w;
    Object& gate = w->createObject("gate");  // the first collider: its contacts come first in a step
    auto& gateBox = gate.addComponent<BoxCollider>();
    gateBox.isTrigger = true;
    gateBox.setEnabled(false);
    Object& horse = w->createObject("horse");
    horse.addComponent<Body>();
    horse.addComponent<BoxCollider>();
    auto& horseEnters = horse.addComponent<EntersAndExits>();
    Object& zone = w->createObject("zone");
    zone.addComponent<BoxCollider>().isTrigger = true;
    auto& zoneEnters = zone.addComponent<EntersAndExits>();
    Object& field = w->createObject("field");  // no handler at all to begin with
    field.addComponent<BoxCollider>().isTrigger = true;

    w.frames(2);
    EXPECT_EQ(horseEnters.events, (std::vector<std::string>{"enter zone", "enter field"}));
    EXPECT_EQ(zoneEnters.events, (std::vector<std::string>{"enter horse"}));
    std::vector<std::string> zoneStays;
    auto& zoneLog = zone.addComponent<StaysInto>();
    zoneLog.events = &zoneStays;
    auto& fieldStays = field.addComponent<ContactLog>();
    w.frames(1);
    EXPECT_EQ(zoneStays, (std::vector<std::string>{"stay horse"}));
    EXPECT_EQ(fieldStays.events, (std::vector<std::string>{"stay horse"}));

    // The gate's enter comes before the zone's stay: the log it adds to the horse hears both.
    gateBox.setEnabled(true);
    horseEnters.addStaysOnEnter = true;
    w.frames(1);
    ASSERT_NE(horseEnters.added, nullptr);
    EXPECT_EQ(horseEnters.added->events, (std::vector<std::string>{"enter gate", "stay zone", "stay field"}));
    w->destroy(zoneLog);
    w.frames(2);
    EXPECT_EQ(zoneStays, (std::vector<std::string>{"stay horse", "stay horse"}));  // its last frame
    EXPECT_EQ(fieldStays.events.size(), 4u);
}

// Volumes of every size scattered over a field, some stacked, one over everything, one far away, and
// bodies wandering through them: the contacts of each step are exactly the overlapping pairs.
TEST(TriggerGrid, ContactsAreExactlyTheOverlappingPairsEveryStep) {
    TestWorld w;
    Random random(3);
    std::vector<BoxCollider*> volumes, movers;
    std::vector<ContactLog*> logs;
    auto volume = [&](glm::vec3 at, glm::vec3 size) {
        Object& o = w->createObject("v" + std::to_string(volumes.size()));
        o.transform().setPosition(at);
        auto& box = o.addComponent<BoxCollider>();
        box.isTrigger = true;
        box.size = size;
        volumes.push_back(&box);
    };
    for (int i = 0; i < 120; ++i)
        volume({random.range(-60.0f, 60.0f), 0, random.range(-60.0f, 60.0f)},
               {random.range(0.5f, 12.0f), 4, random.range(0.5f, 12.0f)});
    volume({0, 0, 0}, {200, 4, 200});  // over everything
    volume({5000, 0, 0}, {4, 4, 4});   // far away
    volume({10, 30, 10}, {4, 4, 4});   // above the field
    for (int i = 0; i < 8; ++i) {
        Object& o = w->createObject("m" + std::to_string(i));
        o.addComponent<Body>();
        movers.push_back(&o.addComponent<BoxCollider>());
        logs.push_back(&o.addComponent<ContactLog>());
    }
    std::vector<std::set<std::string>> inside(movers.size());
    for (int step = 0; step < 300; ++step) {
        for (size_t m = 0; m < movers.size(); ++m) {
            const float t = 0.05f * static_cast<float>(step) + static_cast<float>(m);
            movers[m]->transform().setPosition(
                {70.0f * std::sin(t), 1.5f * std::sin(3.0f * t), 70.0f * std::cos(1.3f * t)});
        }
        if (step == 150) volumes[7]->transform().setPosition(movers[0]->transform().position());
        w.frames(1, 0.02f);
        for (size_t m = 0; m < movers.size(); ++m) {
            size_t heard = 0;  // an enter or a stay for each volume it is in now
            for (const std::string& e : logs[m]->events) {
                if (e.starts_with("enter ")) {
                    EXPECT_TRUE(inside[m].insert(e.substr(6)).second) << e;
                    ++heard;
                }
                if (e.starts_with("stay ")) {
                    EXPECT_EQ(inside[m].count(e.substr(5)), 1u) << e;
                    ++heard;
                }
                if (e.starts_with("exit ")) {
                    EXPECT_EQ(inside[m].erase(e.substr(5)), 1u) << e;
                }
            }
            logs[m]->events.clear();
            std::set<std::string> expected;
            const auto a = movers[m]->worldBox();
            for (BoxCollider* v : volumes) {
                const auto b = v->worldBox();
                if (glm::all(glm::lessThanEqual(a.min, b.max)) && glm::all(glm::lessThanEqual(b.min, a.max)))
                    expected.insert(v->object().name());
            }
            ASSERT_EQ(inside[m], expected) << "step " << step << " mover " << m;
            EXPECT_EQ(heard, expected.size()) << "step " << step << " mover " << m;
        }
    }
}

}  // namespace
