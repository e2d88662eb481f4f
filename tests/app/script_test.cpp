// The headless runner's script language and command line: good input parses, bad input names its line
// and reason.
#include "app/headless/script.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "app/common/options.hpp"

using namespace app;

namespace {

TEST(Script, ParsesEveryCommandSkippingCommentsAndBlankLines) {
    const auto parsed = parseScript(
        "# a journey\n"
        "\n"
        "wait 1.5\n"
        "frames 3   # trailing comment\n"
        "call MenuManager.Enable_MenuCanvas\n"
        "call modeselection.Select_Mode 2\n"
        "press Play Now\n"
        "tap\n"
        "steer -0.5 2\n"
        "sprint 1\n"
        "set-key Total_Cash int 500\n"
        "set-key Music float 0.25\n"
        "expect-key Total_Cash 500\n"
        "expect-key Music 0.25\n"
        "expect-scene 2\n"
        "expect-shown LoadingCanvas\n"
        "expect-hidden MenuCanvas\n"
        "expect-text LevelNo_Text Level 1\n"
        "expect-log comes at Position\n"
        "ads b.show fail\n");
    ASSERT_TRUE(parsed.script) << parsed.error.message();
    const auto& c = parsed.script->commands;
    ASSERT_EQ(c.size(), 18u);
    EXPECT_EQ(c[0].op, ScriptOp::Wait);
    EXPECT_EQ(c[0].line, 3);
    EXPECT_DOUBLE_EQ(c[0].number, 1.5);
    EXPECT_EQ(c[1].number, 3);
    EXPECT_FALSE(c[2].hasArg);
    EXPECT_TRUE(c[3].argIsInt);
    EXPECT_EQ(c[3].number, 2);
    EXPECT_EQ(c[4].name, "Play Now");
    EXPECT_EQ(c[6].number, -0.5);
    EXPECT_EQ(c[6].seconds, 2);
    EXPECT_TRUE(c[9].isFloat);
    EXPECT_FALSE(c[10].isFloat);
    EXPECT_TRUE(c[11].isFloat);
    EXPECT_EQ(c[15].name, "LevelNo_Text");
    EXPECT_EQ(c[15].text, "Level 1");
    EXPECT_EQ(c[16].text, "comes at Position");
    EXPECT_EQ(c[17].name, "b.show");
    EXPECT_EQ(c[17].text, "fail");
}

TEST(Script, BadLinesNameTheirLineAndReason) {
    struct Case {
        const char* text;
        int line;
        const char* reason;
    };
    const Case cases[] = {
        {"wait 1\njump 3\n", 2, "unknown command \"jump\""},
        {"wait\n", 1, "wait needs a number of seconds"},
        {"wait -1\n", 1, "0 or more"},
        {"wait soon\n", 1, "not \"soon\""},
        {"frames 2.5\n", 1, "whole number"},
        {"call Enable_MenuCanvas\n", 1, "TYPE.OPERATION"},
        {"steer 2 1\n", 1, "between -1 and 1"},
        {"steer 0.5\n", 1, "number of seconds"},
        {"set-key Total_Cash text 5\n", 1, "KEY int|float VALUE"},
        {"set-key Total_Cash int 5.5\n", 1, "not an int"},
        {"set-key Total_Cash int 99999999999\n", 1, "does not fit"},
        {"expect-key Total_Cash lots\n", 1, "not a number"},
        {"expect-scene menu\n", 1, "scene index"},
        {"tap now\n", 1, "nothing after it"},
        {"ads b.show\n", 1, "KEY VALUE"},
        {"\n\n  # only comments\n  press\n", 4, "NAME"},
    };
    for (const Case& c : cases) {
        const auto parsed = parseScript(c.text);
        ASSERT_FALSE(parsed.script) << c.text;
        EXPECT_EQ(parsed.error.line, c.line) << c.text;
        EXPECT_NE(parsed.error.reason.find(c.reason), std::string::npos)
            << c.text << " -> " << parsed.error.reason;
        EXPECT_EQ(parsed.error.message().rfind("line " + std::to_string(c.line) + ": ", 0), 0u);
    }
}

TEST(Options, ParseEveryOption) {
    const auto parsed = parseOptions({"--headless",      "--autoplay",
                                      "--races",         "10",
                                      "--data-dir",      "/tmp/d",
                                      "--seed",          "7",
                                      "--device-memory", "1600",
                                      "--device-model",  "samsung SM-G615F",
                                      "--ads",           "b.fill=0,a.load=2",
                                      "--step",          "0.02",
                                      "--max-seconds",   "90",
                                      "--quiet",         "--log",
                                      "/tmp/run.log"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    const Options& o = *parsed.options;
    EXPECT_TRUE(o.headless);
    EXPECT_TRUE(o.autoplay);
    EXPECT_EQ(o.races, 10);
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.seed, 7u);
    EXPECT_EQ(o.deviceMemoryMB, 1600);
    EXPECT_EQ(o.deviceModel, "samsung SM-G615F");
    EXPECT_EQ(o.ads, "b.fill=0,a.load=2");
    EXPECT_FLOAT_EQ(o.step, 0.02f);
    EXPECT_DOUBLE_EQ(o.maxSeconds, 90);
    EXPECT_TRUE(o.quiet);
    EXPECT_EQ(o.logFile, "/tmp/run.log");
}

TEST(Options, BadOptionsGiveOneClearLine) {
    struct Case {
        std::vector<std::string> args;
        const char* reason;
    };
    const Case cases[] = {
        {{"--hedless"}, "unknown option \"--hedless\""},
        {{"--seed"}, "--seed needs a number"},
        {{"--seed", "x"}, "not \"x\""},
        {{"--races", "-3", "--autoplay"}, "0 or more"},
        {{"--races", "3"}, "only works with --autoplay"},
        {{"--step", "0"}, "above 0"},
        {{"--step", "5"}, "longer than a second"},
        {{"--autoplay", "--script", "a.txt"}, "cannot be used together"},
        {{"--data-dir"}, "needs a value"},
        {{"--screenshot-every", "2"}, "go together"},
        {{"--screenshot-every", "2", "--screenshot-dir", "d"}, "add --headless"},
        {{"--quiet"}, "add --headless"},
        {{"--headless", "--log"}, "needs a value"},
    };
    for (const Case& c : cases) {
        const auto parsed = parseOptions(c.args);
        ASSERT_FALSE(parsed.options) << c.args[0];
        EXPECT_NE(parsed.error.find(c.reason), std::string::npos) << parsed.error;
        EXPECT_EQ(parsed.error.find('\n'), std::string::npos);
    }
}

TEST(Options, TheHelpAndTheReadmeNameEveryOptionAndExitCode) {
    std::ifstream in(std::string(HORSERACE_JOURNEYS) + "/../../../README.md");
    ASSERT_TRUE(in);
    const std::string readme{std::istreambuf_iterator<char>(in), {}};
    const std::string help = usage();
    for (const char* option :
         {"--headless", "--autoplay", "--races", "--script", "--quiet", "--log", "--data-dir", "--seed",
          "--device-memory", "--device-model", "--ads", "--step", "--max-seconds", "--screenshot",
          "--screenshot-every", "--screenshot-dir", "--help"}) {
        EXPECT_NE(help.find(std::string("  ") + option + " "), std::string::npos) << option;
        EXPECT_NE(readme.find(std::string("`") + option), std::string::npos) << option;
    }
    for (const char* code : {"  0  ", "  1  ", "  2  "}) EXPECT_NE(help.find(code), std::string::npos);
}

}  // namespace
