// Turn and right-wall zones feed the camera's horizontal input through the camera input mapper.
#include <gtest/gtest.h>

#include "engine/log.hpp"
#include "engine/physics.hpp"
#include "game/race/RightCollider.hpp"
#include "game/race/TurnCollider.hpp"
#include "game/scene_names.hpp"
#include "packages/animal_controller/CameraInputMapper.hpp"
#include "tests/support/course_pieces.hpp"
#include "tests/support/test_world.hpp"

using testing_support::TestWorld;

namespace {

using testing_support::kPhysicsStep;

// The turn zone spans x 8..12 and the right-wall zone x 10..14; the horse's collider is 1 unit wide.
// The turn zone is made first, so in a step its contact is handed out before the wall's.
struct CameraZones : ::testing::Test {
    TestWorld w;
    packages::CameraInputMapper* mapper = nullptr;
    packages::FreeLookCamera* cam = nullptr;
    engine::Object* horse = nullptr;
    game::TurnCollider* turn = nullptr;
    game::RightCollider* wall = nullptr;

    void SetUp() override {
        w->build([&](engine::World& world) {
            mapper = &world.createObject("InputMapper").addComponent<packages::CameraInputMapper>();
            cam = &world.createObject("FreeLook").addComponent<packages::FreeLookCamera>();
            cam->xAxis.maxSpeed = 0.0f;  // the heading is what the turn component writes
            horse = &world.createObject("horse");
            horse->addComponent<engine::Body>();
            // The collider and both zone components sit on a child of the object with the body, so
            // moving the horse carries them through the zones.
            auto& racer = world.createObject("Player", horse);
            racer.addComponent<engine::BoxCollider>();
            turn = &racer.addComponent<game::TurnCollider>();
            turn->cam = cam;
            turn->Horse = horse;
            wall = &racer.addComponent<game::RightCollider>();
            wall->cam = cam;
            testing_support::triggerZone(world, "turn zone", game::tag::kTurnCollider, 10.0f);
            testing_support::triggerZone(world, "wall zone", game::tag::kRightCollider, 12.0f);
            testing_support::triggerZone(world, "other zone", game::tag::kWall, 30.0f);
        });
        // One step runs before a test moves the horse, so the first move into a zone counts as an
        // entry.
        w.frames(1, kPhysicsStep);
    }
    void moveTo(float x) { horse->transform().setPosition({x, 0, 0}); }
    // Reads the mapper itself, so the tests check the value that reaches it and not what a
    // component holds.
    float input() const { return mapper->horizontal; }
};

TEST_F(CameraZones, WhileStayingInATurnZoneTheInputIsSetEveryStepAndLeavingClearsIt) {
    engine::LogCapture log;
    moveTo(9.0f);
    w.frames(1, kPhysicsStep);  // enter: the turn zone answers stays only
    EXPECT_EQ(input(), 0.0f);
    w.frames(1, kPhysicsStep);
    EXPECT_FLOAT_EQ(input(), -0.28f);
    // A foreign value that the next step must overwrite; without it, a single write on the first
    // stay would pass too.
    mapper->horizontal = 0.5f;
    w.frames(1, kPhysicsStep);
    EXPECT_FLOAT_EQ(input(), -0.28f);
    EXPECT_TRUE(log.contains("Turn Collider Enter"));
    EXPECT_TRUE(log.contains("value of delta.x = -0.28"));
    EXPECT_TRUE(log.contains("camera input source: CameraInputMapper on \"InputMapper\""));
    // At 0 the collider spans -0.5..0.5, clear of the zone's edge at 8.
    moveTo(0.0f);
    w.frames(1, kPhysicsStep);
    EXPECT_EQ(input(), 0.0f);
    EXPECT_TRUE(log.contains("Turn Collider Exit"));
}

TEST_F(CameraZones, TheRightWallSetsItsInputOnceOnEntryAndClearsItSilentlyOnExit) {
    engine::LogCapture log;
    moveTo(13.0f);
    w.frames(1, kPhysicsStep);
    EXPECT_FLOAT_EQ(input(), -0.2f);
    EXPECT_TRUE(log.contains("Right Wall collided"));
    EXPECT_TRUE(log.contains("value of delta.x = -0.2"));
    EXPECT_TRUE(log.contains("camera input source: CameraInputMapper on \"InputMapper\""));
    // The value must outlast three steps inside, and it also makes the later zero proof of a clear
    // on exit.
    mapper->horizontal = 0.5f;
    w.frames(3, kPhysicsStep);
    EXPECT_FLOAT_EQ(input(), 0.5f);  // set on entry only
    // Drops the entry's messages, so the empty log below speaks for the exit alone.
    log.clear();
    moveTo(0.0f);
    w.frames(1, kPhysicsStep);
    EXPECT_EQ(input(), 0.0f);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(CameraZones, LeavingTheWallInsideATurnZeroesTheInputUntilTheNextStep) {
    moveTo(11.0f);  // in both
    // The first step is both entries, where only the wall writes, -0.2; in the second the turn's
    // stay replaces it with -0.28.
    w.frames(2, kPhysicsStep);
    EXPECT_FLOAT_EQ(input(), -0.28f);
    moveTo(9.0f);  // out of the wall, still in the turn
    // The turn's stay writes -0.28 first, then the wall's exit clears it, because the turn's
    // contact is handed out earlier in the step.
    w.frames(1, kPhysicsStep);
    EXPECT_EQ(input(), 0.0f);
    w.frames(1, kPhysicsStep);
    EXPECT_FLOAT_EQ(input(), -0.28f);
}

TEST_F(CameraZones, LeavingTheTurnInsideTheWallZeroesTheInputForGood) {
    moveTo(11.0f);
    w.frames(2, kPhysicsStep);
    // The turn's exit clears the input. The wall was already entered at 11, so no new entry comes
    // to write -0.2 again.
    moveTo(13.0f);  // out of the turn, still beside the wall
    w.frames(5, kPhysicsStep);
    EXPECT_EQ(input(), 0.0f);
}

TEST_F(CameraZones, ZonesWithAnyOtherTagChangeNothing) {
    // Starts away from zero so that a clear would show as well as a write.
    mapper->horizontal = 0.3f;
    moveTo(30.0f);
    w.frames(3, kPhysicsStep);
    moveTo(0.0f);
    w.frames(1, kPhysicsStep);
    EXPECT_FLOAT_EQ(input(), 0.3f);
}

TEST_F(CameraZones, EachFrameTheCamerasHeadingIsTheHorsesWorldX) {
    moveTo(-3.5f);
    w.frames(1, kPhysicsStep);
    EXPECT_FLOAT_EQ(cam->xAxis.value, -3.5f);
}

TEST_F(CameraZones, ResetDirectionClearsTheInputAndLogsIt) {
    // The unary plus turns each lambda into a plain function pointer. Without it the two have
    // different types and the braced list has no common element type.
    for (auto reset : {+[](CameraZones& t) { t.turn->resetDirection(); },
                       +[](CameraZones& t) { t.wall->resetDirection(); }}) {
        // Set again on each pass, or the zero left by the first component would hide a second one
        // that clears nothing.
        mapper->horizontal = -0.2f;
        engine::LogCapture log;
        reset(*this);
        EXPECT_EQ(input(), 0.0f);
        EXPECT_TRUE(log.contains("value of delta.x = 0"));
    }
}

// Stands apart from the fixture, whose set-up creates a mapper.
TEST(CameraZonesWithoutMapper, AMissingMapperIsReportedOnceAndNothingElseHappens) {
    TestWorld w;
    game::TurnCollider* turn = nullptr;
    w->build([&](engine::World& world) {
        turn = &world.createObject("Player").addComponent<game::TurnCollider>();
    });
    engine::LogCapture log;
    turn->resetDirection();
    turn->resetDirection();
    // Stops the test on a wrong count, so that the index below stays within the list.
    ASSERT_EQ(log.lines().size(), 3u);  // the report, then the value line each time
    EXPECT_EQ(log.lines()[0],
              "error: TurnCollider: no camera input mapper in the scene; the camera is not turned");
}

}  // namespace
