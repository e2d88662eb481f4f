// Race positions: trackers rank the field by progress along the course path each physics step, and the
// display shows the player's place with its English ordinal ending.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui.hpp"
#include "packages/animal_controller/HorseLocomotion.hpp"
#include "packages/course/CoursePath.hpp"
#include "packages/race_positions/InsertionSort.hpp"
#include "packages/race_positions/RacePositionDisplay.hpp"
#include "packages/race_positions/RacePositionTracker.hpp"
#include "tests/support/course_pieces.hpp"
#include "tests/support/test_world.hpp"

using namespace packages;
using testing_support::TestWorld;

namespace {

using testing_support::kPhysicsStep;

TEST(Ordinal, EndingsFollowEnglish) {
    const std::pair<int, const char*> cases[] = {{1, "1st"},     {2, "2nd"},    {3, "3rd"},   {4, "4th"},
                                                 {5, "5th"},     {11, "11th"},  {12, "12th"}, {13, "13th"},
                                                 {21, "21st"},   {22, "22nd"},  {23, "23rd"}, {101, "101st"},
                                                 {111, "111th"}, {112, "112th"}};
    for (const auto& [n, text] : cases) EXPECT_EQ(ordinal(n), text) << n;
}

TEST(InsertionSort, OrdersLikeAStableSortKeepingEqualsInTheirOrder) {
    // Each item: its key, then its place before sorting.
    using Item = std::pair<float, int>;
    const std::vector<std::vector<float>> cases = {
        {}, {1}, {1, 2, 3}, {3, 2, 1}, {2, 2, 2}, {5, 1, 5, 0, 1, 5}, {0.5f, -1, 0.5f, 7, -1, 0.5f, 2},
    };
    for (const auto& keys : cases) {
        std::vector<Item> items;
        for (float k : keys) items.emplace_back(k, static_cast<int>(items.size()));
        std::vector<Item> expected = items;
        const auto before = [](const Item& a, const Item& b) { return a.first > b.first; };
        std::stable_sort(expected.begin(), expected.end(), before);
        insertionSort(items, before);
        EXPECT_EQ(items, expected) << "from " << keys.size() << " keys";
    }
}

// Three horses on a straight course north; the slowest starts furthest up the course, so the others
// overtake it.
struct Field : ::testing::Test {
    TestWorld w;
    std::vector<HorseLocomotion*> horses;
    std::vector<RacePositionTracker*> trackers;
    engine::Text* shown = nullptr;
    RacePositionDisplay* display = nullptr;

    void SetUp() override {
        w->build([&](engine::World& world) {
            world.createObject("course").addComponent<CoursePath>().waypoints = {{0, 0, 0}, {0, 0, 500}};
            const float starts[] = {0.0f, 0.0f, 20.0f};
            const float speeds[] = {10.0f, 15.0f, 5.0f};
            for (int k = 0; k < 3; ++k) {
                auto& horse = world.createObject("horse " + std::to_string(k));
                // Lanes apart, so that none holds another up.
                horse.transform().setPosition({3.0f * static_cast<float>(k), 0, starts[k]});
                auto& locomotion = horse.addComponent<HorseLocomotion>();
                locomotion.speed = speeds[k];
                horses.push_back(&locomotion);
                // The tracker sits on the racer object below the horse, as on the player's model.
                auto& racer = world.createObject("racer " + std::to_string(k), &horse);
                trackers.push_back(&racer.addComponent<RacePositionTracker>());
            }
            trackers[0]->isPlayer = true;
            auto& position = world.createObject("position");
            shown = &position.addComponent<engine::Text>();
            display = &position.addComponent<RacePositionDisplay>();
        });
        w.frames(1, kPhysicsStep);
    }
    std::vector<int> positions() const {
        std::vector<int> p;
        for (auto* t : trackers) p.push_back(t->currentPosition());
        return p;
    }
};

TEST_F(Field, RanksByProgressEveryStepWithNoSharedPlace) {
    // On the start marks: the horse up the course leads; level ones keep their scene order.
    EXPECT_EQ(positions(), (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(shown->text, "2nd");
    for (auto* h : horses) h->startRunning();
    w.frames(1, kPhysicsStep);
    EXPECT_EQ(positions(), (std::vector<int>{2, 1, 0}));  // the fastest is off first
    EXPECT_EQ(shown->text, "3rd");
    // Every step the positions are a ranking of the field, whoever is overtaking.
    for (int step = 0; step < 300; ++step) {
        w.frames(1, kPhysicsStep);
        std::vector<int> p = positions();
        std::sort(p.begin(), p.end());
        ASSERT_EQ(p, (std::vector<int>{0, 1, 2})) << "step " << step;
    }
    // After 6 s: 90, 60 and 50 units along.
    EXPECT_EQ(positions(), (std::vector<int>{1, 0, 2}));
    EXPECT_EQ(shown->text, "2nd");
    horses[1]->stopRunning();
    w.seconds(10, kPhysicsStep);  // 160 and 100 units along, the stopped one at 90
    EXPECT_EQ(positions(), (std::vector<int>{0, 2, 1}));
    EXPECT_EQ(shown->text, "1st");
    // An unchanged place is not written again, but the text follows anything else that changes.
    shown->text = "";  // another writer
    w.frames(1, kPhysicsStep);
    EXPECT_EQ(shown->text, "1st");
    display->fieldSize = 3;
    w.frames(1, kPhysicsStep);
    EXPECT_EQ(shown->text, "1st / 3");
}

TEST_F(Field, AnInactiveRacerLeavesTheRanking) {
    for (auto* h : horses) h->startRunning();
    w.seconds(1, kPhysicsStep);
    EXPECT_EQ(trackers[2]->currentPosition(), 0);
    trackers[2]->object().parent()->setActive(false);
    w.frames(1, kPhysicsStep);
    EXPECT_EQ(trackers[1]->currentPosition(), 0);
    EXPECT_EQ(trackers[0]->currentPosition(), 1);
    EXPECT_EQ(shown->text, "2nd");
}

TEST(RacePositionTracker, ARacerWithoutALocomotionIsMeasuredOnTheCoursePath) {
    TestWorld w;
    RacePositionTracker* walker = nullptr;
    RacePositionTracker* runner = nullptr;
    w->build([&](engine::World& world) {
        world.createObject("course").addComponent<CoursePath>().waypoints = {{0, 0, 0}, {0, 0, 100}};
        auto& a = world.createObject("walker");
        a.transform().setPosition({3, 0, 40});
        walker = &a.addComponent<RacePositionTracker>();
        auto& b = world.createObject("runner");
        b.transform().setPosition({0, 0, 10});
        b.addComponent<HorseLocomotion>().speed = 50.0f;
        runner = &b.addComponent<RacePositionTracker>();
    });
    w.frames(1, kPhysicsStep);
    EXPECT_FLOAT_EQ(walker->progress(), 40.0f);
    EXPECT_EQ(walker->currentPosition(), 0);
    runner->object().getComponent<HorseLocomotion>()->startRunning();
    w.seconds(1, kPhysicsStep);
    EXPECT_EQ(runner->currentPosition(), 0);
    EXPECT_EQ(walker->currentPosition(), 1);
}

// A world that ends mid-race destroys its trackers still enabled; none of them is left in the field
// that the next world ranks (one left behind is read after it was freed, which AddressSanitizer reports).
TEST(RacePositionTracker, AWorldEndingMidRaceLeavesNoTrackerBehind) {
    auto race = [](TestWorld& w, float leaderStart) {
        std::vector<RacePositionTracker*> trackers;
        w->build([&](engine::World& world) {
            world.createObject("course").addComponent<CoursePath>().waypoints = {{0, 0, 0}, {0, 0, 500}};
            for (float start : {0.0f, leaderStart}) {
                auto& horse = world.createObject("horse");
                horse.transform().setPosition({0, 0, start});
                horse.addComponent<HorseLocomotion>();
                trackers.push_back(&horse.addComponent<RacePositionTracker>());
            }
        });
        w.frames(2, kPhysicsStep);
        return trackers;
    };
    {
        TestWorld first;
        race(first, 30.0f);
    }
    TestWorld second;
    const auto trackers = race(second, 50.0f);
    EXPECT_EQ(trackers[1]->currentPosition(), 0);
    EXPECT_EQ(trackers[0]->currentPosition(), 1);
}

}  // namespace
