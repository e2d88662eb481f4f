// Trigger volumes: contacts of moving bodies with triggers, delivered as enter, stay and exit.
#include "engine/physics.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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
