// Steering: the banded sideways move, the rotator steering with its wall hold, and the scripted step left.
#include <gtest/gtest.h>

#include "engine/log.hpp"
#include "game/race/JoystickPlayerExample.hpp"
#include "game/race/JoystickPlayerMove.hpp"
#include "game/race/MoveLeft.hpp"
#include "game/scene_names.hpp"
#include "tests/support/case_names.hpp"
#include "tests/support/course_pieces.hpp"
#include "tests/support/test_world.hpp"

using testing_support::TestWorld;

namespace {

using testing_support::kPhysicsStep;

// --- JoystickPlayerMove ----------------------------------------------------------------------------

struct BandedMove : ::testing::Test {
    TestWorld w;
    game::JoystickPlayerMove* move = nullptr;
    packages::Joystick* stick = nullptr;
    engine::Object* left = nullptr;
    engine::Object* right = nullptr;
    void SetUp() override {
        // The horse is a child of runner, so its local x is its offset across the track. The
        // arrows start hidden, so an arrow found active later was turned on by the move itself.
        w->build([&](engine::World& world) {
            stick = &world.createObject("Joystick").addComponent<packages::Joystick>();
            left = &world.createObject("LeftArrow");
            right = &world.createObject("RightArrow");
            left->setActive(false);
            right->setActive(false);
            auto& runner = world.createObject("runner");
            // With the parent at x = 100, a move that tested the world x would find the horse far
            // outside the band in every case.
            runner.transform().setPosition({100, 0, 40});  // the band is on the local x
            auto& horse = world.createObject("horse", &runner);
            move = &horse.addComponent<game::JoystickPlayerMove>();
            move->joystick = stick;
            move->speed = 5.0f;
            move->customDir = {2.0f, 0.0f};  // 10 units a second: 0.2 a physics step
            move->leftImg = left;
            move->rightImg = right;
        });
    }
    float x() const { return move->transform().localPosition().x; }
    void placeAt(float localX) { move->transform().setLocalPosition({localX, 0, 0}); }
};

// Both positions are local x values. At 0.2 a physics step, a case either moves by exactly 0.2 or
// stays where it is.
struct BandCase {
    float from;
    float input;
    float to;  // after one physics step
    friend void PrintTo(const BandCase& c, std::ostream* os) {
        *os << "from " << c.from << " input " << c.input;
    }
};

class BandEdges : public BandedMove, public ::testing::WithParamInterface<BandCase> {};

// The position before the step decides. From -5.4 a full push left still runs and ends at -5.6,
// past the edge. From -5.6 the same push does nothing, while a push right goes back to -5.4.
TEST_P(BandEdges, TheBandIsTestedBeforeTheStep) {
    const BandCase c = GetParam();
    placeAt(c.from);
    stick->setInput(c.input, 0.0f);
    w.frames(1, kPhysicsStep);
    EXPECT_NEAR(x(), c.to, 1e-4f);
    // X_pos holds the position after the step: the case from -5.4 expects -5.6 here too.
    EXPECT_NEAR(move->X_pos, c.to, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Band, BandEdges,
                         ::testing::Values(BandCase{-5.4f, -1.0f, -5.6f},  // still inside: one more step
                                           BandCase{-5.6f, -1.0f, -5.6f},  // beyond: no further out
                                           BandCase{-5.6f, 1.0f, -5.4f},   // back in is allowed
                                           BandCase{5.4f, 1.0f, 5.6f}, BandCase{5.6f, 1.0f, 5.6f},
                                           BandCase{5.6f, -1.0f, 5.4f}, BandCase{0.0f, 0.0f, 0.0f}),
                         testing_support::CaseName());

TEST_F(BandedMove, HeldOneWayItStopsJustPastTheBandAndReleasingKeepsTheArrow) {
    stick->setInput(1.0f, 0.5f);
    w.frames(100, kPhysicsStep);  // 2 s: far more than the band allows
    EXPECT_GE(x(), 5.5f);
    EXPECT_LT(x(), 5.5f + 0.2f + 1e-4f);
    EXPECT_TRUE(right->activeSelf());
    EXPECT_FALSE(left->activeSelf());
    EXPECT_EQ(move->dir, glm::vec2(1.0f, 0.5f));
    stick->release();
    w.frames(5, kPhysicsStep);
    // Letting go clears dir, yet the arrow of the last push stays lit. It takes a push the other
    // way to swap the two, and a weak one of -0.3 does it within one step.
    EXPECT_TRUE(right->activeSelf());
    EXPECT_EQ(move->dir, glm::vec2(0.0f));
    stick->setInput(-0.3f, 0.0f);
    w.frames(1, kPhysicsStep);
    EXPECT_TRUE(left->activeSelf());
    EXPECT_FALSE(right->activeSelf());
}

// --- JoystickPlayerExample -------------------------------------------------------------------------

struct RotatorSteering : ::testing::Test {
    TestWorld w;
    game::JoystickPlayerExample* steer = nullptr;
    packages::Joystick* stick = nullptr;
    engine::Object* rotator = nullptr;
    void SetUp() override {
        w->build([&](engine::World& world) {
            stick = &world.createObject("Joystick").addComponent<packages::Joystick>();
            rotator = &world.createObject("Rotator");
            steer = &world.createObject("horse").addComponent<game::JoystickPlayerExample>();
            steer->joystick = stick;
            steer->Horse_Rotator = rotator;
            steer->speed = 5.0f;
            steer->customDir = {2.0f, 0.0f};
        });
        // One step runs before the test body, so walls added by a test appear after the component
        // is already live. The wall check has to find them when it runs, not from a list made in
        // the first frame.
        w.frames(1, kPhysicsStep);
    }
    // Returns the wall so that a test can move or compare it. This relies on build running the
    // lambda before it returns, since the pointer is dereferenced right after.
    engine::Object& wallAt(glm::vec3 p) {
        engine::Object* wall = nullptr;
        w->build([&](engine::World& world) {
            wall = &testing_support::taggedAt(world, "wall", game::tag::kWall, p);
        });
        return *wall;
    }
    // Reads the rotator, a separate object from the horse: the steering moves Horse_Rotator.
    float rx() const { return rotator->transform().position().x; }
};

// 100 steps of 0.2 make 20 units, far beyond the 5.5 where JoystickPlayerMove stops.
TEST_F(RotatorSteering, MovesTheRotatorWithoutLimits) {
    stick->setInput(-1.0f, 0.0f);
    w.frames(100, kPhysicsStep);
    EXPECT_NEAR(rx(), -20.0f, 1e-3f);
    EXPECT_EQ(game::JoystickPlayerExample::instance.get(), steer);
}

struct WallCase {
    float distance;
    bool held;
    friend void PrintTo(const WallCase& c, std::ostream* os) { *os << "wall at " << c.distance; }
};

class WallThreshold : public RotatorSteering, public ::testing::WithParamInterface<WallCase> {};

TEST_P(WallThreshold, AWallCloserThanFiveUnitsHoldsTheSteering) {
    const WallCase c = GetParam();
    wallAt({0, 0, c.distance});
    // The capture starts before the check runs, so it sees both log lines: the distance line comes
    // in every case, the warning only when the wall holds the steering.
    engine::LogCapture log;
    w.seconds(2.0, kPhysicsStep);  // the first wall check, 2 s after the start
    EXPECT_EQ(steer->held(), c.held);
    EXPECT_FLOAT_EQ(steer->wallDistance(), c.distance);
    EXPECT_EQ(log.contains("wall comes near with distance == "), c.held);
    EXPECT_TRUE(log.contains("D i s t a n c e == "));
    const float before = rx();
    stick->setInput(1.0f, 0.0f);
    // Ten steps are 0.2 s, which ends before the next check a second later, so the hold decided
    // above is the one being tested. A free rotator moves 2 units; a held one must not move at
    // all, hence the exact comparison.
    w.frames(10, kPhysicsStep);
    EXPECT_EQ(rx() == before, c.held);
}

// 4.99 and 5.0 pin the comparison as strict: a wall at exactly five units does not hold.
INSTANTIATE_TEST_SUITE_P(Threshold, WallThreshold,
                         ::testing::Values(WallCase{4.99f, true}, WallCase{5.0f, false},
                                           WallCase{8.0f, false}),
                         testing_support::CaseName());

// Steps frame by frame until the wall check holds the steering.
void untilHeld(TestWorld& w, const game::JoystickPlayerExample& steer) {
    // 500 steps are 10 s, so a hold that never comes ends in a failed assertion and not in an
    // endless loop. ASSERT_TRUE leaves only this helper; the calling test carries on after it.
    for (int frame = 0; frame < 500 && !steer.held(); ++frame) w.frames(1, kPhysicsStep);
    ASSERT_TRUE(steer.held());
}

TEST_F(RotatorSteering, NearAWallAfterSteeringRightItIsPushedBackOneStepEachSecond) {
    stick->setInput(1.0f, 0.0f);
    wallAt({0, 0, 3});
    untilHeld(w, *steer);
    // Taken in the very step the hold begins, so the differences below count only the pushes of
    // later checks. The stick stays fully right throughout, yet the rotator moves left.
    const float atHold = rx();
    w.seconds(1.0, kPhysicsStep);
    EXPECT_NEAR(atHold - rx(), 0.2f, 1e-4f);  // one step: 10 units a second for one 0.02 s frame
    w.seconds(1.0, kPhysicsStep);
    // Measured from the same start as above: 0.4 is two pushes of 0.2, so the push repeats with
    // each check.
    EXPECT_NEAR(atHold - rx(), 0.4f, 1e-4f);
}

// The direction steered before the hold decides about the push: right is pushed back, left is not.
TEST_F(RotatorSteering, NearAWallAfterSteeringLeftItHoldsWithoutPushing) {
    stick->setInput(-1.0f, 0.0f);
    wallAt({0, 0, 3});
    untilHeld(w, *steer);
    const float atHold = rx();
    // If this were read, 150 steps would carry the rotator 30 units, or the check would start
    // pushing it back as after steering right.
    stick->setInput(1.0f, 0.0f);  // held: the stick is not read into the steering
    w.seconds(3.0, kPhysicsStep);
    EXPECT_FLOAT_EQ(rx(), atHold);
}

// Both walls are 4 units away on opposite sides. A later wall has to be strictly nearer to replace
// one already found.
TEST_F(RotatorSteering, OfTwoEquallyNearWallsTheFirstFoundWins) {
    engine::Object& first = wallAt({0, 0, 4});
    wallAt({0, 0, -4});
    w.seconds(2.0, kPhysicsStep);
    EXPECT_EQ(steer->nearestWall(), &first.transform());
}

// Three seconds cover the first check at 2 s and the one after it. A wallDistance of 0 here means
// that no wall was found, not that one is touching, so it has to be read together with
// nearestWall.
TEST_F(RotatorSteering, WithNoWallEverFoundTheCheckChangesNothing) {
    w.seconds(3.0, kPhysicsStep);
    EXPECT_FALSE(steer->held());
    EXPECT_EQ(steer->nearestWall(), nullptr);
    EXPECT_FLOAT_EQ(steer->wallDistance(), 0.0f);
}

TEST_F(RotatorSteering, SteeringResumesOnceTheWallIsFiveOrMoreAway) {
    engine::Object& wall = wallAt({0, 0, 2});
    w.seconds(2.0, kPhysicsStep);
    ASSERT_TRUE(steer->held());
    // The hold is not final: the next check, a second later, measures the moved wall again and
    // gives the steering back.
    wall.transform().setPosition({0, 0, 6});
    w.seconds(1.0, kPhysicsStep);
    EXPECT_FALSE(steer->held());
    stick->setInput(-1.0f, 0.0f);
    const float before = rx();
    w.frames(1, kPhysicsStep);
    EXPECT_LT(rx(), before);
}

// --- MoveLeft --------------------------------------------------------------------------------------

TEST(MoveLeftTest, EachStartMoveGivesExactlyOneStep) {
    TestWorld w;
    game::MoveLeft* mover = nullptr;
    w->build([&](engine::World& world) {
        mover = &world.createObject("mover").addComponent<game::MoveLeft>();
        mover->customDir = {1.0f, 0.0f};
        mover->speed = {30.0f, 1.0f};  // 30 units a second: 0.5 a 1/60 s frame
    });
    w.frames(1);
    // Ten frames follow a single call and the mover still goes only 0.5, so the requested step
    // does not repeat.
    mover->startMove();
    w.frames(10);
    EXPECT_NEAR(mover->transform().position().x, -0.5f, 1e-4f);
    mover->startMove();
    // Requests add up and do not replace each other: -0.5 and two more steps of 0.5 give -1.5.
    mover->startMove();  // twice in a row: two more steps, one per call
    w.frames(10);
    EXPECT_NEAR(mover->transform().position().x, -1.5f, 1e-4f);
    // Nothing stays queued once the requested steps are done.
    EXPECT_FALSE(mover->isInvoking(&game::MoveLeft::moveLeft));
}

}  // namespace
