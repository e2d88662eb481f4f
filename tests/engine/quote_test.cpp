// Outside text in a message can neither move the terminal's cursor nor forge a second log line.
#include "engine/quote.hpp"

#include <gtest/gtest.h>

#include "engine/application.hpp"
#include "engine/log.hpp"

namespace engine {
namespace {

TEST(Quote, EscapesControlBytesAndQuotesAndCutsLongText) {
    const struct {
        std::string in;
        const char* out;
    } cases[] = {
        {"Play Now", "\"Play Now\""},
        {"a\nb\tc\r", "\"a\\nb\\tc\\r\""},
        {"\x1b[2J\x07\x7f", "\"\\x1b[2J\\x07\\x7f\""},
        {std::string("nul\0", 4), "\"nul\\x00\""},
        {"say \"hi\" \\o/", "\"say \\\"hi\\\" \\\\o/\""},
        {"ключ", "\"ключ\""},  // UTF-8 passes as it is
        {"", "\"\""},
    };
    for (const auto& c : cases) EXPECT_EQ(quote(c.in), c.out) << c.in;
    EXPECT_EQ(quote(std::string(1 << 20, 'x'), 5), "\"xxxxx\"...");
}

TEST(Quote, ARefusedAddressIsOneLogLineHoweverItIsMade) {
    LogCapture log;
    Application app;
    EXPECT_FALSE(app.openURL("javascript:x\nerror: forged line\x1b[31m"));
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines().front().find('\n'), std::string::npos);
    EXPECT_EQ(log.lines().front().find('\x1b'), std::string::npos);
    EXPECT_TRUE(log.contains("\"javascript:x\\nerror: forged line\\x1b[31m\""));
}

}  // namespace
}  // namespace engine
