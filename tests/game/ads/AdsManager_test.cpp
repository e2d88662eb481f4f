// The orchestrator's registration, its class-wide accessor, and the requests it receives.
#include "game/ads/AdsManager.hpp"

#include <gtest/gtest.h>

#include "engine/log.hpp"
#include "tests/game/ads/ads_fixture.hpp"
#include "tests/support/ad_request_log.hpp"

using ads_testing::AdsTest;
using game::AdsManager;

namespace {

// Two small scenes that each bring their own orchestrator, as the consent and menu scenes do.
struct Orchestrator : AdsTest {
    void SetUp() override {
        AdsTest::SetUp();
        auto scene = [](const char* adsName, const char* other) {
            // The returned scene function runs after `scene` has returned, so it must capture by
            // value. The copied pointers stay valid because string literals live as long as the
            // program.
            return [=](engine::World& world) {
                world.createObject(other);
                // Recording is attached as the component is made, so the tests can read back what
                // each orchestrator was asked.
                testing_support::recordAdRequests(world.createObject(adsName).addComponent<AdsManager>());
            };
        };
        w->setBuildList(
            {{"first", {scene("ads", "in first")}}, {"second", {scene("ads copy", "in second")}}});
    }
};

// The first orchestrator is given some requests, then two further scene loads each bring a copy.
// The recorded requests show that the survivor is the same object with its state, not a fresh one
// in its place.
TEST_F(Orchestrator, ALaterCopyRemovesItsOwnObjectAndTheFirstKeepsItsState) {
    engine::LogCapture log;
    w->loadSceneNow(0);
    AdsManager* first = AdsManager::Instance(*w);
    ASSERT_NE(first, nullptr);
    // The reference tells whether the component still exists. It is tested before the plain
    // pointer is used again, since that pointer would dangle if the load had removed the object.
    engine::Ref<AdsManager> firstRef(first);
    first->ShowSequence(0);
    first->ShowBanner();

    w->loadScene(1);
    // The first frame carries out the load and creates the copy, which can still be found although
    // marked; the second frame shows it gone.
    w.frames(1);
    engine::Object* copy = w->find("ads copy");
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->markedForRemoval());  // at its creation; removed at the end of the frame
    w.frames(1);
    EXPECT_EQ(w->find("ads copy"), nullptr);
    EXPECT_NE(w->find("in second"), nullptr);  // only its own object goes

    ASSERT_TRUE(firstRef);  // kept across the load
    EXPECT_EQ(AdsManager::Instance(*w), first);
    EXPECT_EQ(testing_support::adRequests(*first),
              (std::vector<std::string>{"ShowSequence(0)", "ShowBanner"}));

    w->loadScene(0);  // back to the scene that made the first: its new copy goes too
    w.frames(2);
    EXPECT_EQ(AdsManager::Instance(*w), first);
    EXPECT_EQ(w->findObjectsOfType<AdsManager>().size(), 1u);
    int awakes = 0;
    for (const std::string& line : log.lines()) awakes += line == "ads manager is awake called" ? 1 : 0;
    // One call for the first orchestrator and one for each of the two copies: a copy runs its
    // `awake` before it goes. The capture was opened before the first load, so all three are
    // counted.
    EXPECT_EQ(awakes, 3);
}

// Asks for the orchestrator at its own creation, before the orchestrator's creation has run.
struct EarlyCaller : engine::Component {
    AdsManager* seen = nullptr;
    // The caller's object is created before the orchestrator's, so this lookup cannot rely on the
    // orchestrator having registered itself and has to find it in the world.
    void awake() override { seen = AdsManager::Instance(world()); }
};

// The early lookup registers what it finds. When the orchestrator's own `awake` runs later it must
// recognise itself there; taking the entry for another instance would make it remove itself as a
// copy.
TEST_F(Orchestrator, InstanceFindsAnUnregisteredOrchestratorAndKeepsItAcrossALoad) {
    w->setBuildList({{"first", {[](engine::World& world) {
                          world.createObject("caller").addComponent<EarlyCaller>();
                          world.createObject("ads").addComponent<AdsManager>();
                      }}},
                     {"second", {[](engine::World& world) { world.createObject("in second"); }}}});
    w->loadSceneNow(0);
    AdsManager* found = w->find("caller")->getComponent<EarlyCaller>()->seen;
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found, w->find("ads")->getComponent<AdsManager>());
    EXPECT_FALSE(found->object().markedForRemoval());  // its own creation saw itself registered

    // The second scene has no orchestrator of its own, so the one found afterwards can only be the
    // first, carried across the load.
    w->loadScene(1);
    w.frames(2);
    EXPECT_EQ(AdsManager::Instance(*w), found);
    EXPECT_NE(w->find("ads"), nullptr);
}

// Looking up in a world without an orchestrator must leave that world as it was, so the objects
// are searched as well as the result checked for null.
TEST_F(Orchestrator, InstanceNeverCreatesOneAndForgetsADestroyedOne) {
    w->setBuildList({{"empty", {[](engine::World& world) { world.createObject("nothing"); }}}});
    w->loadSceneNow(0);
    EXPECT_EQ(AdsManager::Instance(*w), nullptr);
    EXPECT_TRUE(w->findObjectsOfType<AdsManager>().empty());

    engine::Object& ads = w->createObject("ads");
    ads.addComponent<AdsManager>();
    // The earlier null answer must not be remembered: an orchestrator added later is found.
    ASSERT_NE(AdsManager::Instance(*w), nullptr);
    w->destroy(ads);
    EXPECT_EQ(AdsManager::Instance(*w), nullptr);  // already, not only once it is removed
    w.frames(1);
    EXPECT_EQ(AdsManager::Instance(*w), nullptr);
}

// The whole list is compared, so a missing, doubled or reordered request fails the test.
// `ShowSequence` is recorded with its id, the others by name alone.
TEST_F(Orchestrator, EveryRequestIsRecordedInOrder) {
    w->loadSceneNow(0);
    AdsManager& ads = *AdsManager::Instance(*w);
    ads.ShowSequence(1);
    ads.ShowBanner();
    ads.HideBanner();
    ads.initializeAdmobLargeBanner();
    ads.ShowLargeBanner();
    ads.HideLargeBanner();
    ads.ShowZeltaRewardVideoAd();
    ads.ShowadmobREWARDEDAdD();
    ads.initializeAdmobBanner();
    ads.GrantReward();
    const std::vector<std::string> expected{"ShowSequence(1)",
                                            "ShowBanner",
                                            "HideBanner",
                                            "initializeAdmobLargeBanner",
                                            "ShowLargeBanner",
                                            "HideLargeBanner",
                                            "ShowZeltaRewardVideoAd",
                                            "ShowadmobREWARDEDAdD",
                                            "initializeAdmobBanner",
                                            "GrantReward"};
    EXPECT_EQ(testing_support::adRequests(ads), expected);
}

}  // namespace
