// The course's zones and rails as both views read them, from a small straight course built with
// World::build: a zone lies where its collider's volume is (its centre included), clipped to
// the band, sorted by kind; rails group posts by side; and the 3D course's finish post stands where the
// finish collider's volume is, not where its object is.
#include "app/window/view/course_features.hpp"

#include <gtest/gtest.h>

#include "app/window/render3d/course_scene.hpp"
#include "engine/physics.hpp"
#include "game/scene_names.hpp"
#include "tests/support/test_world.hpp"

namespace {

struct ZoneCase {
    const char* tag;
    glm::vec3 position, centre, size;
    app::CourseZone::Kind kind;
    float from, to, left, right;
};

// A course running 100 units north (+z); its band 6 units each side.
struct CourseFeaturesTest : ::testing::Test {
    testing_support::TestWorld world;
    packages::CoursePath* path = nullptr;
    app::RaceLook look;

    void build(const std::vector<ZoneCase>& zones) {
        world->build([&](engine::World& w) {
            engine::Object& layout = w.createObject("Layout");
            path = &layout.addComponent<packages::CoursePath>();
            path->waypoints = {{0, 0, 0}, {0, 0, 100}};
            for (const ZoneCase& c : zones) {
                engine::Object& o = w.createObject(c.tag, &layout);
                o.setTag(c.tag);
                o.transform().setPosition(c.position);
                auto& box = o.addComponent<engine::BoxCollider>();
                box.isTrigger = true;
                box.center = c.centre;
                box.size = c.size;
            }
            engine::Object& walls = w.createObject("Walls", &layout);
            for (float z = 0; z <= 40; z += 20)
                for (const char* side : {"Wall L", "Wall R"}) {
                    engine::Object& post = w.createObject(side, &walls);
                    post.setTag(game::tag::kWall);
                    post.transform().setPosition({side[5] == 'L' ? -7.0f : 7.0f, 0, z});
                }
        });
        look.courseHalfWidth = 6;
    }
};

TEST_F(CourseFeaturesTest, ZonesLieWhereTheirVolumesAreSortedByKind) {
    using K = app::CourseZone::Kind;
    const std::vector<ZoneCase> cases = {
        // Laid out of kind order: the finish first, a turn last.
        {game::tag::kFinishCollider, {0, 1, 50}, {0, 0, 10}, {16, 4, 2}, K::Finish, 59, 61, -6, 6},
        {game::tag::kRightCollider, {3, 0, 20}, {1, 0, 0}, {2, 2, 8}, K::RightWall, 16, 24, 3, 5},
        {game::tag::kFinalSprint, {0, 0, 80}, {0, 0, -5}, {8, 2, 10}, K::FinalSprint, 70, 80, -4, 4},
        {game::tag::kTurnCollider, {-2, 0, 30}, {0, 0, 0}, {6, 2, 6}, K::Turn, 27, 33, -5, 1},
    };
    build(cases);
    const std::vector<app::CourseZone> zones = app::zonesOf(*path, look);
    ASSERT_EQ(zones.size(), cases.size());
    const std::vector<K> order = {K::Turn, K::RightWall, K::FinalSprint, K::Finish};
    for (size_t k = 0; k < zones.size(); ++k) {
        ASSERT_EQ(zones[k].kind, order[k]) << k;
        const ZoneCase& c =
            *std::find_if(cases.begin(), cases.end(), [&](const ZoneCase& z) { return z.kind == order[k]; });
        SCOPED_TRACE(c.tag);
        EXPECT_NEAR(zones[k].from, c.from, 1e-3f);
        EXPECT_NEAR(zones[k].to, c.to, 1e-3f);
        EXPECT_NEAR(zones[k].middle, (c.from + c.to) / 2, 1e-3f);
        EXPECT_NEAR(zones[k].left, c.left, 1e-3f);
        EXPECT_NEAR(zones[k].right, c.right, 1e-3f);
    }
}

TEST_F(CourseFeaturesTest, SprintZonesAreTheGamesOwnAndOtherTriggersAreNotZones) {
    build({{"Sprint", {0, 0, 40}, {0, 0, 0}, {4, 2, 4}, {}, 0, 0, 0, 0},
           {"Untagged", {0, 0, 60}, {0, 0, 0}, {4, 2, 4}, {}, 0, 0, 0, 0}});
    EXPECT_TRUE(app::zonesOf(*path, look).empty());
    look.isSprintZone = [](const engine::Object& o) { return o.name() == "Sprint"; };
    const std::vector<app::CourseZone> zones = app::zonesOf(*path, look);
    ASSERT_EQ(zones.size(), 1u);
    EXPECT_EQ(zones[0].kind, app::CourseZone::Sprint);
    EXPECT_NEAR(zones[0].middle, 40, 1e-3f);
}

TEST_F(CourseFeaturesTest, RailsArePostsOfOneSideInRunningOrder) {
    build({});
    const std::vector<std::vector<glm::vec3>> rails = app::railsOf(*path);
    ASSERT_EQ(rails.size(), 2u);
    for (const std::vector<glm::vec3>& rail : rails) {
        ASSERT_EQ(rail.size(), 3u);
        for (size_t k = 0; k < rail.size(); ++k) {
            EXPECT_FLOAT_EQ(rail[k].x, rail[0].x);
            EXPECT_FLOAT_EQ(rail[k].z, 20.0f * static_cast<float>(k));
        }
    }
    EXPECT_FLOAT_EQ(rails[0][0].x, -rails[1][0].x);
}

// The finish post and its banner are the only solids above 3 units without scenery.
TEST_F(CourseFeaturesTest, TheFinishPostStandsAtTheFinishVolume) {
    build({{game::tag::kFinishCollider, {0, 1, 50}, {0, 0, 10}, {16, 4, 2}, {}, 0, 0, 0, 0}});
    const app::CourseMeshes meshes = app::buildCourse(*path, look, app::CourseStyle{}, 1, 0.0f);
    float lo = 1e9f, hi = -1e9f;
    for (const app::Vertex& v : meshes.solids.vertices)
        if (v.position.y > 3.0f) {
            lo = std::min(lo, v.position.z);
            hi = std::max(hi, v.position.z);
        }
    ASSERT_LT(lo, hi);
    EXPECT_NEAR((lo + hi) / 2, 60.0f, 0.01f);
}

}  // namespace
