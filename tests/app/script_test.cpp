// The headless runner's script language and command line: good input parses, bad input names its line
// and reason.
#include "app/headless/script.hpp"

#include <gtest/gtest.h>

#include <cfloat>
#include <fstream>
#include <iterator>

#include "app/common/options.hpp"

using namespace app;

namespace {

// The commands are checked by position, so a line added in the middle of this script shifts each
// index after it. New commands are easiest to add at the end, with the count raised to match.
TEST(Script, ParsesEveryCommandSkippingCommentsAndBlankLines) {
    // Editors may start the file with a byte-order mark.
    const auto parsed = parseScript(
        "\xEF\xBB\xBF# a journey\n"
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
        "ads b.show fail\n"
        "set-key Music float 3.4028235e38\n"  // the largest float as it prints, a little above its value
        "set-key Music float -3.4028235e38\n");
    // The check has to stop the test here, because the next line reads through `script`, which
    // holds nothing when parsing fails.
    ASSERT_TRUE(parsed.script) << parsed.error.message();
    const auto& c = parsed.script->commands;
    // The text has 22 lines; the comment line and the blank one yield no command, which leaves 20.
    ASSERT_EQ(c.size(), 20u);
    // The second argument serves only to name a type: its value is ignored and `decltype` picks
    // the variant's alternative from it. If the parser produced another kind of command,
    // `std::get` throws and the test fails at that index.
    auto as = [&c](size_t i, auto type) { return std::get<decltype(type)>(c[i].action); };
    EXPECT_EQ(c[0].line, 3);
    EXPECT_DOUBLE_EQ(as(0, action::Wait{}).seconds, 1.5);
    // The spaces and the comment after the number are dropped, otherwise this line would be
    // refused for having too many words.
    EXPECT_EQ(as(1, action::Frames{}).count, 3);
    EXPECT_EQ(as(2, action::Call{}).operation, "MenuManager.Enable_MenuCanvas");
    // A call without a second word leaves the argument unset, which differs from an empty one; the
    // next call carries "2", kept as text and not turned into a number.
    EXPECT_FALSE(as(2, action::Call{}).argument);
    EXPECT_EQ(as(3, action::Call{}).argument, "2");
    // The name runs to the end of the line, so a button's label may contain spaces without quotes.
    EXPECT_EQ(as(4, action::Press{}).name, "Play Now");
    // Tap takes no words, so the kind of the command is all there is to compare.
    EXPECT_TRUE(std::holds_alternative<action::Tap>(c[5].action));
    // Exact comparison works because -0.5 has an exact binary form; a value such as 0.1 could
    // differ between float and double.
    EXPECT_EQ(as(6, action::Steer{}).x, -0.5);
    EXPECT_EQ(as(6, action::Steer{}).seconds, 2);
    EXPECT_EQ(as(7, action::Sprint{}).seconds, 1);
    // Variants are equal only when they hold the same alternative, so this checks the type as well
    // as the number: a float 500 would not match.
    EXPECT_EQ(as(8, action::SetKey{}).value, (std::variant<int32_t, float>(500)));
    EXPECT_EQ(as(9, action::SetKey{}).value, (std::variant<int32_t, float>(0.25f)));
    // Unlike set-key, expect-key names no type, so the way the number is written decides: 500
    // becomes an integer and 0.25 a float.
    EXPECT_EQ(as(10, action::ExpectKey{}).value, (std::variant<int32_t, float>(500)));
    EXPECT_EQ(as(11, action::ExpectKey{}).value, (std::variant<int32_t, float>(0.25f)));
    EXPECT_EQ(as(12, action::ExpectScene{}).index, 2);
    EXPECT_EQ(as(13, action::ExpectShown{}).name, "LoadingCanvas");
    EXPECT_EQ(as(14, action::ExpectHidden{}).name, "MenuCanvas");
    // The first word is the object's name and all that follows is the expected text, spaces
    // included: "LevelNo_Text Level 1" splits into "LevelNo_Text" and "Level 1".
    EXPECT_EQ(as(15, action::ExpectText{}).name, "LevelNo_Text");
    EXPECT_EQ(as(15, action::ExpectText{}).text, "Level 1");
    EXPECT_EQ(as(16, action::ExpectLog{}).text, "comes at Position");
    EXPECT_EQ(as(17, action::Ads{}).key, "b.show");
    EXPECT_EQ(as(17, action::Ads{}).value, "fail");
    // Read as a double, 3.4028235e38 lies just above FLT_MAX, so a plain range check on the double
    // would refuse it. It must round to the nearest float, which is FLT_MAX itself, so that the
    // largest float survives being printed and read back.
    EXPECT_EQ(as(18, action::SetKey{}).value, (std::variant<int32_t, float>(FLT_MAX)));
    EXPECT_EQ(as(19, action::SetKey{}).value, (std::variant<int32_t, float>(-FLT_MAX)));
}

TEST(Script, BadLinesNameTheirLineAndReason) {
    // `line` counts from 1, and `reason` is a fragment that must occur somewhere in the parser's
    // reason, so the rest of the wording may change freely.
    struct Case {
        const char* text;
        int line;
        const char* reason;
    };
    const Case cases[] = {
        {"wait 1\njump 3\n", 2, "unknown command \"jump\""},
        {"wait\n", 1, "wait needs a number of seconds"},
        {"wait -1\n", 1, "wait needs a number of seconds from 0 to 86400, not \"-1\""},
        {"wait 1e9\n", 1, "from 0 to 86400, not \"1e9\""},
        {"wait soon\n", 1, "not \"soon\""},
        {"wait 1 2\n", 1, "too many words; wait takes: wait S"},
        {"frames 2.5\n", 1, "frames needs a whole number from 0 to 10000000"},
        {"frames 99999999999999999999\n", 1, "from 0 to 10000000"},
        {"call Enable_MenuCanvas\n", 1, "TYPE.OPERATION"},
        {"steer 2 1\n", 1, "steer needs X from -1 to 1, not \"2\""},
        {"steer nan 1\n", 1, "steer needs X from -1 to 1"},
        {"steer 0.5\n", 1, "number of seconds"},
        {"sprint 1e308\n", 1, "from 0 to 86400"},
        {"set-key Total_Cash text 5\n", 1, "KEY int|float VALUE"},
        {"set-key Total_Cash int 5.5\n", 1, "set-key needs a whole number from -2147483648 to 2147483647"},
        {"set-key Total_Cash int 4294967396\n", 1, "from -2147483648 to 2147483647, not \"4294967396\""},
        {"set-key Music float 1e39\n", 1, "set-key needs a float from"},
        {"set-key Music float 3.4028236e38\n", 1, "set-key needs a float from"},  // rounds to infinity
        {"expect-key Total_Cash lots\n", 1, "\"lots\" is not a number"},
        {"expect-key Total_Cash 5000000000\n", 1, "from -2147483648 to 2147483647"},
        {"expect-scene menu\n", 1, "scene index from 0 to 2147483647"},
        {"expect-scene 2147483648\n", 1, "scene index from 0 to 2147483647"},
        {"tap now\n", 1, "nothing after it"},
        {"ads b.show\n", 1, "KEY VALUE"},
        {"\n\n  # only comments\n  press\n", 4, "NAME"},
        // What came from the file is quoted with its control bytes escaped, and a huge word is cut.
        {"\x1b[2Jjump\n", 1, "unknown command \"\\x1b[2Jjump\""},
        {"wait 1\r\nfly\x07\n", 2, "unknown command \"fly\\x07\""},
    };
    for (const Case& c : cases) {
        const auto parsed = parseScript(c.text);
        // An accepted bad line ends the whole test, so the rows after it are not tried until it is
        // fixed.
        ASSERT_FALSE(parsed.script) << c.text;
        EXPECT_EQ(parsed.error.line, c.line) << c.text;
        EXPECT_NE(parsed.error.reason.find(c.reason), std::string::npos)
            << c.text << " -> " << parsed.error.reason;
        // Searching backwards from position 0 can match only at the very start, which makes this a
        // test for the prefix "line N: ".
        EXPECT_EQ(parsed.error.message().rfind("line " + std::to_string(c.line) + ": ", 0), 0u);
    }
    // A single word of 1,048,576 characters: the reason must stay under 200, so it cannot echo the
    // word whole.
    const auto huge = parseScript(std::string(1 << 20, 'x') + "\n");
    ASSERT_FALSE(huge.script);
    EXPECT_LT(huge.error.reason.size(), 200u);
}

// The arguments start at the first option, without the program's name. Some of them depend on
// others: --races is accepted because --autoplay is present, and --quiet because --headless is.
TEST(Options, ParseEveryOption) {
    const auto parsed = parseOptions({"--headless",
                                      "--autoplay",
                                      "--races",
                                      "10",
                                      "--data-dir",
                                      "/tmp/d",
                                      "--seed",
                                      "7",
                                      "--device-memory",
                                      "1600",
                                      "--device-model",
                                      "samsung SM-G615F",
                                      "--ads",
                                      "b.fill=0,a.load=2",
                                      "--step",
                                      "0.02",
                                      "--max-seconds",
                                      "90",
                                      "--quiet",
                                      "--log",
                                      "/tmp/run.log",
                                      "--seed",
                                      "4294967295",
                                      "--max-wall-seconds",
                                      "20",
                                      "--still"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    const Options& o = *parsed.options;
    EXPECT_TRUE(o.headless);
    EXPECT_TRUE(o.autoplay);
    EXPECT_EQ(o.races, 10);
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.seed, 4294967295u);  // the last --seed counts
    EXPECT_EQ(o.deviceMemoryMB, 1600);
    EXPECT_EQ(o.deviceModel, "samsung SM-G615F");
    EXPECT_EQ(o.ads, "b.fill=0,a.load=2");
    // 0.02 has no exact binary form, so the comparison allows for the last few bits.
    EXPECT_FLOAT_EQ(o.step, 0.02f);
    EXPECT_DOUBLE_EQ(o.maxSeconds, 90);
    EXPECT_DOUBLE_EQ(o.maxWallSeconds, 20);
    EXPECT_TRUE(o.quiet);
    EXPECT_EQ(o.logFile, "/tmp/run.log");
    EXPECT_TRUE(o.still);
}

// Both spellings must give the same result, including for values that themselves contain "=" or
// look like an option.
TEST(Options, AValueFollowsItsOptionOrItsEqualsSign) {
    struct Case {
        std::vector<std::string> args;
        // A pointer to a member lets each row name the string field its option should fill; the
        // loop applies it to the parsed options.
        std::string Options::*field;
        const char* expected;
    };
    // The last row matters for the joined form: what follows "=" is the value even when it reads
    // like an option, so --quiet here becomes the log file's name.
    const Case cases[] = {
        {{"--data-dir=/tmp/a b"}, &Options::dataDir, "/tmp/a b"},
        {{"--ads=b.fill=0,a.load=2"}, &Options::ads, "b.fill=0,a.load=2"},  // only the first '=' splits
        {{"--device-model", "x=y"}, &Options::deviceModel, "x=y"},
        {{"--headless", "--log=--quiet"}, &Options::logFile, "--quiet"},
    };
    for (const Case& c : cases) {
        const auto parsed = parseOptions(c.args);
        ASSERT_TRUE(parsed.options) << c.args[0] << ": " << parsed.error;
        EXPECT_EQ((*parsed.options).*c.field, c.expected) << c.args[0];
    }
    const auto joined = parseOptions({"--headless", "--seed=7", "--step=0.02", "--autoplay", "--races=3"});
    const auto apart =
        parseOptions({"--headless", "--seed", "7", "--step", "0.02", "--autoplay", "--races", "3"});
    ASSERT_TRUE(joined.options) << joined.error;
    ASSERT_TRUE(apart.options) << apart.error;
    // Checking against 7 first gives the comparison below its meaning: two seeds that were both
    // ignored would also be equal.
    EXPECT_EQ(joined.options->seed, 7u);
    EXPECT_EQ(joined.options->seed, apart.options->seed);
    EXPECT_EQ(joined.options->races, apart.options->races);
    EXPECT_FLOAT_EQ(joined.options->step, apart.options->step);
    // Asking for the version needs no --headless beside it, unlike --quiet or --audio-out.
    EXPECT_TRUE(parseOptions({"--version"}).options->version);
}

TEST(Options, BadOptionsGiveOneClearLine) {
    struct Case {
        std::vector<std::string> args;
        const char* reason;
    };
    // The rows cover unknown names, missing or unwanted values, ranges, and options that are valid
    // alone but not in that combination. 4294967296 is 2^32 and would wrap to seed 0 in 32 bits;
    // 1e-50 is above zero as a double but becomes 0 as a float. An empty value after "=" counts as
    // a missing one. An unknown option with two dashes is named without its value, while "-seed=7"
    // is quoted whole.
    const Case cases[] = {
        {{"--hedless"}, "unknown option \"--hedless\""},
        {{"--seed"}, "--seed needs a number"},
        {{"--seed", "x"}, "not \"x\""},
        {{"--races", "-3", "--autoplay"}, "--races needs a whole number from 0 to 2147483647, not \"-3\""},
        {{"--races", "3"}, "only works with --autoplay"},
        {{"--seed", "4294967296"}, "--seed needs a whole number from 0 to 4294967295"},
        {{"--device-memory", "99999999999"}, "from 0 to 2147483647"},
        {{"--step", "0"}, "--step needs a number of seconds from 0.001 to 1, not \"0\""},
        {{"--step", "1e-50"}, "from 0.001 to 1"},
        {{"--step", "5"}, "from 0.001 to 1"},
        {{"--max-seconds", "inf"}, "--max-seconds needs a number of seconds from 0.001 to"},
        {{"--max-wall-seconds", "-1"}, "--max-wall-seconds needs a number of seconds from 0.001 to"},
        {{"--device-model\x1b[2J"}, "unknown option \"--device-model\\x1b[2J\""},
        {{"--autoplay", "--script", "a.txt"}, "cannot be used together"},
        {{"--data-dir"}, "needs a value"},
        {{"--screenshot-every", "2"}, "go together"},
        {{"--screenshot-every", "2", "--screenshot-dir", "d"}, "add --headless"},
        {{"--quiet"}, "add --headless"},
        {{"--audio-out", "race.wav"}, "add --headless"},
        {{"--headless", "--log"}, "needs a value"},
        {{"--seed="}, "--seed needs a number"},
        {{"--seed=x"}, "--seed needs a whole number from 0 to 4294967295, not \"x\""},
        {{"--data-dir="}, "--data-dir needs a value"},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"--help=1"}, "--help takes no value"},
        {{"--hedless=1"}, "unknown option \"--hedless\""},
        {{"-seed=7"}, "unknown option \"-seed=7\""},
    };
    for (const Case& c : cases) {
        const auto parsed = parseOptions(c.args);
        ASSERT_FALSE(parsed.options) << c.args[0];
        EXPECT_NE(parsed.error.find(c.reason), std::string::npos) << parsed.error;
        // The message has to fit on one line of the terminal, whatever the arguments contained.
        EXPECT_EQ(parsed.error.find('\n'), std::string::npos);
    }
}

TEST(Options, TheHelpAndTheReadmeNameEveryOptionAndExitCode) {
    // The README is found from the journeys folder, three levels up, so moving either of them
    // breaks this path.
    std::ifstream in(std::string(HORSERACE_JOURNEYS) + "/../../../README.md");
    // Without this stop, an unopened file would read as empty text and each option would be
    // reported as undocumented.
    ASSERT_TRUE(in);
    const std::string readme{std::istreambuf_iterator<char>(in), {}};
    const std::string help = usage();
    for (const char* option : {"--headless",       "--autoplay",   "--races",
                               "--script",         "--quiet",      "--log",
                               "--data-dir",       "--seed",       "--device-memory",
                               "--device-model",   "--ads",        "--step",
                               "--max-seconds",    "--screenshot", "--screenshot-every",
                               "--screenshot-dir", "--audio-out",  "--still",
                               "--help",           "--version"}) {
        // The spaces on both sides make the match exact: "--screenshot" is not satisfied by the
        // line for "--screenshot-every".
        EXPECT_NE(help.find(std::string("  ") + option + " "), std::string::npos) << option;
        // Only the opening backtick is matched, so the README may write an option together with
        // its value in one code span.
        EXPECT_NE(readme.find(std::string("`") + option), std::string::npos) << option;
    }
    // Two spaces on each side make the code stand alone, so the 0 within a number such as 10 does
    // not count.
    for (const char* code : {"  0  ", "  1  ", "  2  "}) EXPECT_NE(help.find(code), std::string::npos);
}

}  // namespace
