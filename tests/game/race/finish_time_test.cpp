// The score card's times: minutes and seconds in two digits.
#include "game/race/finish_time.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "tests/support/case_names.hpp"

namespace {

TEST(FinishTime, SplitsWholeMinutesAndSecondsAndWritesTwoDigitsEach) {
    // The fraction is dropped, not rounded: 65.9 counts as 65, one minute and 5 seconds.
    EXPECT_EQ(game::formatTime(game::FinishTime::of(65.9f)), "01:05");
    EXPECT_EQ(game::formatTime(game::FinishTime::of(0.0f)), "00:00");
    EXPECT_EQ(game::formatTime(game::FinishTime::of(59.99f)), "00:59");
    // Two digits are a minimum, so 100 minutes take three.
    EXPECT_EQ(game::formatTime(game::FinishTime::of(6000.0f)), "100:00");
    // A negative time reads as zero.
    EXPECT_EQ(game::formatTime(game::FinishTime::of(-3.0f)), "00:00");
}

}  // namespace
