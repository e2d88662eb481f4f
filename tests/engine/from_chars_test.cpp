// engine::fromChars reads the same text the same way with every standard library: the browser build's
// own reading must agree with std::from_chars, strictness included.
#include "engine/compat/from_chars.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

struct ParseCase {
    const char* text;
    std::errc error;
    size_t used;   // characters taken
    double value;  // after a success; 42 (untouched) after an error
};

TEST(FromChars, TakesWhatStdFromCharsTakesAndNothingMore) {
    const double inf = std::numeric_limits<double>::infinity();
    const ParseCase cases[] = {
        {"1.5", {}, 3, 1.5},
        {"-0.25", {}, 5, -0.25},
        {".5", {}, 2, 0.5},
        {"5.", {}, 2, 5.0},
        {"1e3", {}, 3, 1000.0},
        {"2E-2", {}, 4, 0.02},
        {"1e", {}, 1, 1.0},      // an exponent without digits is not part of the number
        {"12abc", {}, 2, 12.0},  // stops where the number ends
        {"1,5", {}, 1, 1.0},     // no locale's decimal comma
        {"0x10", {}, 1, 0.0},    // no hexadecimal: the number 0, then other text
        {"inf", {}, 3, inf},
        {"+1", std::errc::invalid_argument, 0, 42.0},
        {" 1", std::errc::invalid_argument, 0, 42.0},
        {"\t1", std::errc::invalid_argument, 0, 42.0},
        {"-", std::errc::invalid_argument, 0, 42.0},
        {"-+1", std::errc::invalid_argument, 0, 42.0},
        {"abc", std::errc::invalid_argument, 0, 42.0},
        {"", std::errc::invalid_argument, 0, 42.0},
        {"1e999", std::errc::result_out_of_range, 5, 42.0},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        const std::string text = c.text;
        double value = 42.0;
        const auto [ptr, error] = engine::fromChars(text.data(), text.data() + text.size(), value);
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(static_cast<size_t>(ptr - text.data()), c.used);
        EXPECT_EQ(value, c.value);
    }
}

TEST(FromChars, ReadsOnlyUpToTheEndItIsGiven) {
    const std::string text = "2.5e1";
    double value = 0;
    const auto [ptr, error] = engine::fromChars(text.data(), text.data() + 3, value);
    EXPECT_EQ(error, std::errc{});
    EXPECT_EQ(ptr, text.data() + 3);
    EXPECT_EQ(value, 2.5);
}

}  // namespace
