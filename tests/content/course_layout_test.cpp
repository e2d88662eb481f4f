// Every level's course layout holds the volumes its description calls for, where it calls for them,
// tagged as the race components look for them: a turn zone over every bend, a right-wall zone beside
// the outer rail of every left bend, the sprint zones, the final stretch and the finish, and the rails;
// and every level has a look of its own.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "content/course.hpp"
#include "content/tables.hpp"
#include "engine/physics.hpp"
#include "game/race/LevelManager.hpp"
#include "game/race/Sprint.hpp"
#include "game/scene_names.hpp"
#include "packages/course/CoursePath.hpp"
#include "tests/support/game_scenes.hpp"

namespace {

using content::Bend;
using content::LevelDescription;
using engine::Object;
namespace tag = game::tag;

// A volume of a layout, where it lies along the layout's course.
struct Volume {
    Object* object;
    packages::CoursePath::Projection at;  // of its centre
    float length;                         // along the course
};

void eachDescendant(Object& root, const std::function<void(Object&)>& visit) {
    for (engine::Transform* c : root.transform().children()) {
        visit(c->object());
        eachDescendant(c->object(), visit);
    }
}

class CourseLayout : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        game.chooseRace(0, GetParam(), 0);  // the scene builds the layout of the level to be raced
        game.load(content::kRaceScene);
        layout = game.component<game::LevelManager>("LevelManager")
                     .Level.at(static_cast<size_t>(GetParam()))
                     .get();
        ASSERT_NE(layout, nullptr);
        path = layout->getComponent<packages::CoursePath>();
        ASSERT_NE(path, nullptr);
    }
    const LevelDescription& level() const { return content::levels()[static_cast<size_t>(GetParam())]; }

    // The trigger volumes of the layout tagged `wanted`.
    std::vector<Volume> tagged(const std::string& wanted) {
        std::vector<Volume> found;
        eachDescendant(*layout, [&](Object& o) {
            auto* box = o.getComponent<engine::BoxCollider>();
            if (o.compareTag(wanted) && box && box->isTrigger)
                found.push_back({&o, path->project(o.transform().position()), box->size.value().z});
        });
        return found;
    }

    testing_support::GameScenes game;
    Object* layout = nullptr;
    packages::CoursePath* path = nullptr;
};

TEST_P(CourseLayout, TurnZonesCoverEveryBendAndNothingElse) {
    const std::vector<Volume> turns = tagged(tag::kTurnCollider);
    const std::vector<Bend> bends = content::bends(level());
    ASSERT_FALSE(bends.empty());
    for (const Bend& b : bends) {
        float covered = 0.0f;
        for (const Volume& v : turns)
            if (v.at.distance > b.from && v.at.distance < b.to) covered += v.length;
        EXPECT_NEAR(covered, b.to - b.from, 0.01f) << "bend from " << b.from;
    }
    for (const Volume& v : turns) {
        bool inBend = false;
        for (const Bend& b : bends) inBend |= v.at.distance > b.from && v.at.distance < b.to;
        EXPECT_TRUE(inBend) << "a turn zone at " << v.at.distance << " lies on a straight";
        EXPECT_NEAR(v.at.lateral, 0.0f, 0.5f);  // across the whole running band
    }
}

TEST_P(CourseLayout, EveryLeftBendHasARightWallZoneInsideTheRunningBandOnItsRight) {
    const std::vector<Volume> walls = tagged(tag::kRightCollider);
    size_t leftBends = 0;
    for (const Bend& b : content::bends(level())) {
        if (b.turn >= 0.0f) continue;
        ++leftBends;
        int here = 0;
        for (const Volume& v : walls)
            if (v.at.distance > b.from && v.at.distance < b.to) {
                ++here;
                EXPECT_GT(v.at.lateral, 0.0f);
                EXPECT_LE(v.at.lateral, content::kCourseHalfWidth);  // the player's horse can reach it
            }
        EXPECT_EQ(here, 1) << "left bend from " << b.from;
    }
    EXPECT_EQ(walls.size(), leftBends);
}

TEST_P(CourseLayout, SprintZonesFinalStretchAndFinishStandWhereTheTableSays) {
    std::vector<float> sprintStarts;
    eachDescendant(*layout, [&](Object& o) {
        if (!o.getComponent<game::Sprint>()) return;
        auto* box = o.getComponent<engine::BoxCollider>();
        ASSERT_TRUE(box && box->isTrigger) << o.name();
        sprintStarts.push_back(path->project(o.transform().position()).distance - box->size.value().z / 2);
    });
    ASSERT_EQ(sprintStarts.size(), level().sprintZones.size());
    for (size_t i = 0; i < sprintStarts.size(); ++i)
        EXPECT_NEAR(sprintStarts[i], level().sprintZones[i], 0.5f);

    const std::vector<Volume> stretch = tagged(tag::kFinalSprint);
    const std::vector<Volume> finish = tagged(tag::kFinishCollider);
    ASSERT_EQ(stretch.size(), 1u);
    ASSERT_EQ(finish.size(), 1u);
    EXPECT_NEAR(stretch[0].at.distance - stretch[0].length / 2, level().finalStretch, 0.5f);
    EXPECT_NEAR(finish[0].at.distance - finish[0].length / 2, content::finishDistance(level()), 0.5f);
    EXPECT_LT(stretch[0].at.distance, finish[0].at.distance);
    EXPECT_LT(finish[0].at.distance, path->length());  // the horses reach it before the path ends
}

TEST_P(CourseLayout, RailsRunAlongBothSidesAndFiveStartMarksStandAtTheStart) {
    int left = 0, right = 0;
    eachDescendant(*layout, [&](Object& o) {
        if (!o.compareTag(tag::kWall)) return;
        const float lateral = path->project(o.transform().position()).lateral;
        (lateral < 0 ? left : right) += 1;
        EXPECT_NEAR(std::fabs(lateral), content::kWallOffset, 0.5f);
    });
    EXPECT_GE(left, static_cast<int>(path->length() / 8.0f));  // a post every 8 units
    EXPECT_EQ(left, right);

    Object* marks = layout->child(0);  // the setup puts the horses on child 0's children
    ASSERT_NE(marks, nullptr);
    ASSERT_EQ(marks->transform().childCount(), content::kRacers);
    for (int k = 0; k < content::kRacers; ++k)
        EXPECT_NEAR(path->project(marks->child(k)->transform().position()).distance, content::kStartDistance,
                    0.5f);
}

TEST_P(CourseLayout, NoVolumeCarriesATagThatNoRaceComponentReads) {
    const std::set<std::string> read{tag::kTurnCollider, tag::kRightCollider, tag::kFinalSprint,
                                     tag::kFinishCollider, tag::kWall};
    eachDescendant(*layout, [&](Object& o) {
        if (o.compareTag("Untagged")) {
            if (o.getComponent<engine::BoxCollider>()) {
                EXPECT_TRUE(o.getComponent<game::Sprint>())
                    << o.name() << ": an untagged volume does nothing";
            }
            return;
        }
        EXPECT_TRUE(read.count(o.tag())) << o.name() << " is tagged \"" << o.tag() << "\"";
    });
}

// The view finds a layout's level, and so its look, on the layout's root.
TEST_P(CourseLayout, TheLayoutsRootKnowsItsLevel) {
    const auto* level = layout->getComponent<content::CourseLevel>();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->index, GetParam());
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, CourseLayout, ::testing::Range(0, content::kLevels),
                         [](const auto& level) { return "level" + std::to_string(level.param + 1); });

TEST(CourseLookTable, EveryLevelLooksUnlikeTheOthersAndKeepsItsNumbersInRange) {
    const auto& levels = content::levels();
    for (size_t a = 0; a < levels.size(); ++a) {
        const content::CourseLook& look = levels[a].look;
        EXPECT_GE(look.trees, 0.0f) << "level " << a + 1;
        EXPECT_LE(look.trees, 1.0f) << "level " << a + 1;
        EXPECT_GE(look.hills, 0.0f) << "level " << a + 1;
        EXPECT_LE(look.hills, 4.0f) << "level " << a + 1 << ": hills up into the sky under the banner";
        // The hour and the band's surface set the frame's colours; trees and hills alone pass unseen.
        for (size_t b = a + 1; b < levels.size(); ++b)
            EXPECT_FALSE(look.time == levels[b].look.time && look.surface == levels[b].look.surface)
                << "levels " << a + 1 << " and " << b + 1 << " look alike";
    }
}

}  // namespace
