// The course path: distances, points and directions along a polyline, and projection onto it.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "packages/course/CoursePath.hpp"
#include "tests/support/test_world.hpp"

using packages::CoursePath;
using testing_support::TestWorld;

namespace {

// An L-shaped path: 10 units north (+z), then 10 units east (+x).
struct LPath : ::testing::Test {
    TestWorld w;
    CoursePath* path = nullptr;
    void SetUp() override {
        w->build([&](engine::World& world) {
            path = &world.createObject("course").addComponent<CoursePath>();
            path->waypoints = {{0, 0, 0}, {0, 0, 10}, {10, 0, 10}};
        });
    }
};

void expectNear(glm::vec3 actual, glm::vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(LPath, PointsAndDirectionsFollowTheSegmentsAndClampAtTheEnds) {
    EXPECT_FLOAT_EQ(path->length(), 20.0f);
    expectNear(path->pointAt(5), {0, 0, 5});
    expectNear(path->pointAt(15), {5, 0, 10});
    expectNear(path->pointAt(-3), {0, 0, 0});
    expectNear(path->pointAt(99), {10, 0, 10});
    expectNear(path->directionAt(5), {0, 0, 1});
    expectNear(path->directionAt(15), {1, 0, 0});
    expectNear(path->sideAt(5), {1, 0, 0});    // right of north is east
    expectNear(path->sideAt(15), {0, 0, -1});  // right of east is south
}

TEST_F(LPath, ProjectionGivesDistanceAlongLateralOffsetAndHeight) {
    const auto left = path->project({-2, 1, 4});
    EXPECT_FLOAT_EQ(left.distance, 4.0f);
    EXPECT_FLOAT_EQ(left.lateral, -2.0f);
    EXPECT_FLOAT_EQ(left.height, 1.0f);
    const auto second = path->project({13, 0, 8});
    EXPECT_FLOAT_EQ(second.distance, 20.0f);  // beyond the end: clamped to it
    const auto onSecond = path->project({6, 0, 8});
    EXPECT_FLOAT_EQ(onSecond.distance, 16.0f);
    EXPECT_FLOAT_EQ(onSecond.lateral, 2.0f);  // south of an eastward leg is its right
}

TEST_F(LPath, WaypointsAreInThePathObjectsSpace) {
    path->transform().setPosition({100, 0, 0});
    expectNear(path->pointAt(5), {100, 0, 5});
    EXPECT_FLOAT_EQ(path->project({100, 0, 7}).distance, 7.0f);
}

TEST_F(LPath, WhatThePathWorksOutFollowsItsParentsMovesAndNewWaypoints) {
    engine::Object& layout = w->createObject("layout");
    path->transform().setParent(&layout.transform(), false);
    expectNear(path->pointAt(5), {0, 0, 5});  // worked out here, so later changes must be seen
    layout.transform().setPosition({0, 0, 50});
    expectNear(path->pointAt(5), {0, 0, 55});
    EXPECT_FLOAT_EQ(path->project({1, 0, 57}).distance, 7.0f);
    path->waypoints = {{0, 0, 0}, {30, 0, 0}};
    EXPECT_FLOAT_EQ(path->length(), 30.0f);
    expectNear(path->pointAt(5), {5, 0, 50});
    expectNear(path->directionAt(5), {1, 0, 0});
}

// A path of its own on an object of its own.
CoursePath* buildPath(TestWorld& w, std::vector<glm::vec3> waypoints) {
    CoursePath* path = nullptr;
    w->build([&](engine::World& world) {
        path = &world.createObject("course").addComponent<CoursePath>();
        path->waypoints = std::move(waypoints);
    });
    return path;
}

TEST(CoursePathRepeats, RepeatedWaypointsAddNoLengthAndNoDirection) {
    TestWorld w;
    CoursePath* path = buildPath(w, {{0, 0, 0}, {0, 0, 0}, {0, 0, 10}, {0, 0, 10}, {10, 0, 10}, {10, 0, 10}});
    EXPECT_FLOAT_EQ(path->length(), 20.0f);
    const struct {
        float distance;
        glm::vec3 point, direction;
    } cases[] = {
        {-1, {0, 0, 0}, {0, 0, 1}},  {0, {0, 0, 0}, {0, 0, 1}},    {10, {0, 0, 10}, {0, 0, 1}},
        {12, {2, 0, 10}, {1, 0, 0}}, {20, {10, 0, 10}, {1, 0, 0}}, {25, {10, 0, 10}, {1, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.distance);
        expectNear(path->pointAt(c.distance), c.point);
        expectNear(path->directionAt(c.distance), c.direction);
    }
}

TEST(CoursePathCursors, ASampleFromAKeptCursorIsTheFreshOneWhereverTheCursorWasLeft) {
    TestWorld w;
    CoursePath* path = buildPath(w, {{0, 0, 0}, {0, 0, 4}, {0, 0, 4}, {2, 0, 8}, {6, 0, 10}, {20, 0, 10}});
    CoursePath::Cursor cursor;
    auto expectFresh = [&](float d) {
        SCOPED_TRACE(d);
        const CoursePath::Sample kept = path->view().sampleAt(d, cursor);
        const CoursePath::Sample fresh = path->sampleAt(d);
        EXPECT_EQ(kept.point, fresh.point);
        EXPECT_EQ(kept.direction, fresh.direction);
        EXPECT_EQ(kept.side, fresh.side);
        EXPECT_EQ(path->view().directionAt(d, cursor), path->directionAt(d));
    };
    // On and back along the path, jumps, both ends and beyond, the repeated point's distance.
    for (float d : {0.5f, 1.0f, 4.0f, 4.01f, 3.9f, 12.0f, 30.0f, 99.0f, 2.0f, -1.0f, 0.0f, 9.0f, 25.0f})
        expectFresh(d);
    // The cursor now stands beyond the end of fewer waypoints, and on a path moved since.
    path->waypoints = {{0, 0, 0}, {0, 0, 3}, {5, 0, 3}};
    path->transform().setPosition({0, 0, 40});
    for (float d : {8.0f, 1.0f, 4.0f, 9.0f}) expectFresh(d);
    expectNear(path->view().sampleAt(4.0f, cursor).point, {1, 0, 43});
}

TEST(CoursePathEmpty, AnEmptyPathIsItsObjectsPositionWithNoLength) {
    TestWorld w;
    CoursePath* path = nullptr;
    w->build([&](engine::World& world) {
        auto& o = world.createObject("course");
        o.transform().setPosition({3, 0, 4});
        path = &o.addComponent<CoursePath>();
    });
    EXPECT_FLOAT_EQ(path->length(), 0.0f);
    expectNear(path->pointAt(10), {3, 0, 4});
    EXPECT_FLOAT_EQ(path->project({5, 0, 9}).distance, 0.0f);
}

}  // namespace
