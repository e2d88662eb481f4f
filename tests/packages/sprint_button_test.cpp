// The player's sprint button: held or tapped, it sprints the horse until its stamina runs out; it looks
// pressed while the horse sprints, and its bar pulses when the stamina is nearly spent.
#include <gtest/gtest.h>

#include <algorithm>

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

TEST_F(SprintButtonTest, LooksPressedWhileTheHorseSprintsAndItsBarPulsesWhenNearlyEmpty) {
    engine::Image& face = button.object().addComponent<engine::Image>();
    engine::Image& bar = w->createObject("bar").addComponent<engine::Image>();
    button.face = &face;
    button.staminaBar = &bar;
    w.frames(2);  // a physics step at least
    EXPECT_EQ(face.picture, "sprintButton");
    button.hold(true);
    w.seconds(0.5);
    EXPECT_EQ(face.picture, "sprintButtonPressed");
    // Still plain above a quarter of the stamina.
    EXPECT_FLOAT_EQ(bar.color.a, 1.0f);
    button.hold(false);
    w.frames(2);
    EXPECT_EQ(face.picture, "sprintButton");

    button.stamina = 1.0f;  // an eighth left
    float faintest = 1.0f, fullest = 0.0f;
    for (int k = 0; k < 40; ++k) {
        w.frames(1);
        faintest = std::min(faintest, bar.color.a);
        fullest = std::max(fullest, bar.color.a);
    }
    EXPECT_LT(faintest, 0.5f);
    EXPECT_GT(fullest, 0.9f);
    button.stamina = 0.0f;  // spent: no pulse, an empty bar
    w.frames(2);
    EXPECT_FLOAT_EQ(bar.color.a, 1.0f);
    EXPECT_FLOAT_EQ(bar.fillAmount, 0.0f);
}

}  // namespace
