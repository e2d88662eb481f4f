// The score card's times: minutes and seconds in two digits, and the five rows around the player's time,
// which carry into and borrow from the minutes rather than show negative seconds or 60 and more.
#include "game/race/finish_time.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "tests/support/case_names.hpp"

namespace {

TEST(FinishTime, SplitsWholeMinutesAndSecondsAndWritesTwoDigitsEach) {
    EXPECT_EQ(game::formatTime(game::FinishTime::of(65.9f)), "01:05");
    EXPECT_EQ(game::formatTime(game::FinishTime::of(0.0f)), "00:00");
    EXPECT_EQ(game::formatTime(game::FinishTime::of(59.99f)), "00:59");
    EXPECT_EQ(game::formatTime(game::FinishTime::of(6000.0f)), "100:00");
    EXPECT_EQ(game::formatTime(game::FinishTime::of(-3.0f)), "00:00");
}

struct RowsCase {
    float time;
    std::array<const char*, 5> rows;  // Time1 .. Time5
    friend void PrintTo(const RowsCase& c, std::ostream* os) { *os << "time " << c.time; }
};

class ScoreCardRows : public ::testing::TestWithParam<RowsCase> {};

TEST_P(ScoreCardRows, RowKShowsThePlayersTimePlusKMinus3Seconds) {
    const RowsCase c = GetParam();
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(game::scoreCardRow(c.time, k), c.rows[k - 1]) << "row " << k;
}

INSTANTIATE_TEST_SUITE_P(
    Times, ScoreCardRows,
    ::testing::Values(RowsCase{75.4f, {"01:13", "01:14", "01:15", "01:16", "01:17"}},
                      RowsCase{60.5f, {"00:58", "00:59", "01:00", "01:01", "01:02"}},   // borrows
                      RowsCase{58.2f, {"00:56", "00:57", "00:58", "00:59", "01:00"}},   // carries
                      RowsCase{119.0f, {"01:57", "01:58", "01:59", "02:00", "02:01"}},  // carries
                      RowsCase{1.5f, {"00:00", "00:00", "00:01", "00:02", "00:03"}}),
    testing_support::CaseName());  // never below 0

}  // namespace
