// Authored tweens: a gate part swings open over its duration in game time.
#include "packages/tween/Tween.hpp"

#include <gtest/gtest.h>

#include "tests/support/test_world.hpp"

using testing_support::TestWorld;

namespace {

// Checks a tween that turns its object from 0 to 80 degrees about y over one second of game time,
// started by play() and read back through yaw().
struct GatePart : ::testing::Test {
    TestWorld w;
    packages::Tween* tween = nullptr;
    void SetUp() override {
        w->build([&](engine::World& world) {
            tween = &world.createObject("gate part").addComponent<packages::Tween>();
            tween->toEulerAngles = {0, 80, 0};
            tween->duration = 1.0f;
        });
    }
    float yaw() const { return tween->transform().localEulerAngles().y; }
};

TEST_F(GatePart, StaysClosedUntilPlayedThenSwingsOpenOverItsDuration) {
    w.seconds(1);
    EXPECT_NEAR(yaw(), 0.0f, 1e-3f);
    tween->play();
    w.seconds(0.5);
    // Half the duration gives half of 80 degrees. The tolerance is a little over one frame's turn,
    // 80 / 60 = 1.33 degrees.
    EXPECT_NEAR(yaw(), 40.0f, 1.5f);
    EXPECT_TRUE(tween->isPlaying());
    w->setTimeScale(0.0f);
    w.frames(60);
    EXPECT_NEAR(yaw(), 40.0f, 1.5f);  // game time stands still
    w->setTimeScale(1.0f);
    w.seconds(0.6);
    EXPECT_NEAR(yaw(), 80.0f, 1e-3f);
    EXPECT_FALSE(tween->isPlaying());
    EXPECT_FLOAT_EQ(tween->progress(), 1.0f);
}

TEST_F(GatePart, ANonPositiveDurationJumpsToTheEnd) {
    tween->duration = 0.0f;
    tween->play();
    // No frame runs between play() and this read, so the jump has to happen inside play() itself.
    EXPECT_NEAR(yaw(), 80.0f, 1e-3f);
    EXPECT_FALSE(tween->isPlaying());
}

}  // namespace
