// The on-screen joystick's values.
#include "packages/joystick/Joystick.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/test_world.hpp"

namespace {

TEST(JoystickTest, ValuesStayInRangeAndReadZeroWhenReleased) {
    testing_support::TestWorld w;
    packages::Joystick* stick = nullptr;
    w->build([&](engine::World& world) {
        stick = &world.createObject("joystick").addComponent<packages::Joystick>();
    });
    EXPECT_EQ(stick->horizontal(), 0.0f);
    stick->setInput(0.4f, -0.3f);
    EXPECT_FLOAT_EQ(stick->horizontal(), 0.4f);
    EXPECT_FLOAT_EQ(stick->vertical(), -0.3f);
    // Each axis is clamped by itself, so a corner reads 1 and -1 rather than being scaled to a
    // circle.
    stick->setInput(3.0f, -7.0f);
    EXPECT_FLOAT_EQ(stick->horizontal(), 1.0f);
    EXPECT_FLOAT_EQ(stick->vertical(), -1.0f);
    // Comparisons with NaN are false, so it can slip through a plain clamp; here it must read 0.
    stick->setInput(std::nanf(""), 0.5f);
    EXPECT_FLOAT_EQ(stick->horizontal(), 0.0f);
    // Vertical still holds 0.5 here, so its zero comes from the release.
    stick->release();
    EXPECT_EQ(stick->horizontal(), 0.0f);
    EXPECT_EQ(stick->vertical(), 0.0f);
}

}  // namespace
