// The player's sprint button: held or tapped, it sprints the horse until its stamina runs out.
#include <gtest/gtest.h>

#include "packages/animal_controller/SprintButton.hpp"
#include "tests/support/test_world.hpp"

namespace {

struct SprintButtonTest : ::testing::Test {
    testing_support::TestWorld w;
    packages::HorseLocomotion& horse = w->createObject("horse").addComponent<packages::HorseLocomotion>();
    packages::SprintButton& button = w->createObject("sprint").addComponent<packages::SprintButton>();
    void SetUp() override { button.horse = &horse; }
};

TEST_F(SprintButtonTest, HoldSprintsUntilReleasedAndSpendsStamina) {
    button.hold(true);
    w.seconds(2.0);
    EXPECT_TRUE(horse.sprinting());
    EXPECT_NEAR(button.stamina, 6.0f, 0.05f);
    button.hold(false);
    w.seconds(0.1);
    EXPECT_FALSE(horse.sprinting());
    EXPECT_NEAR(button.stamina, 6.0f, 0.05f);
}

TEST_F(SprintButtonTest, StaminaRunsOutWhileHeld) {
    button.stamina = 1.0f;
    button.hold(true);
    w.seconds(1.5);
    EXPECT_FALSE(horse.sprinting());
    EXPECT_FLOAT_EQ(button.stamina, 0.0f);
}

TEST_F(SprintButtonTest, TapGivesABurstAndHidingTheButtonLetsGo) {
    button.tap();
    w.seconds(1.0);
    EXPECT_TRUE(horse.sprinting());
    w.seconds(0.6);
    EXPECT_FALSE(horse.sprinting());
    button.hold(true);
    w.seconds(0.1);
    button.object().setActive(false);
    EXPECT_FALSE(horse.sprinting());
    EXPECT_FALSE(button.held());
    button.object().setActive(true);
    button.hold(true);
    button.object().setActive(false);
    button.hold(true);  // a hidden button cannot be held
    EXPECT_FALSE(button.held());
}

}  // namespace
