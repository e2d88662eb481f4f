// Services: the seeded random source, opening addresses, the log.
#include <gtest/gtest.h>

#include <fstream>
#include <mutex>
#include <thread>

#include "engine/application.hpp"
#include "engine/log.hpp"
#include "engine/random.hpp"
#include "tests/support/platform.hpp"
#include "tests/support/temp_dir.hpp"

using namespace engine;

namespace {

// Exercises engine services that need no world: seeded random draws, the check and opening of web
// addresses, and the log. The address tests go from the bare refusal text, through openURL and its
// log lines, to a script run in place of the browser. That script is another process, so its
// outcome is polled for, in a file it writes or in a log line. The log's sink is shared state, so
// a test that replaces it keeps the previous one and puts it back.
TEST(Random, SameSeedSameDrawsAndRangesHoldTheirEnds) {
    Random a(42), b(42);
    for (int i = 0; i < 1000; ++i) {
        // Both generators must make the same draws in the same order, since one extra draw on
        // either side would put them out of step. The float range may return its upper end; the
        // int range stops before it.
        const float x = a.range(0.1f, 0.5f);
        EXPECT_EQ(x, b.range(0.1f, 0.5f));
        EXPECT_GE(x, 0.1f);
        EXPECT_LE(x, 0.5f);
        const int n = a.range(0, 3);
        EXPECT_EQ(n, b.range(0, 3));
        EXPECT_GE(n, 0);
        EXPECT_LT(n, 3);
    }
    // Equal ends give that value, even for ints, whose upper end is otherwise left out.
    EXPECT_EQ(a.range(5, 5), 5);
    EXPECT_FLOAT_EQ(a.range(2.0f, 2.0f), 2.0f);
}

TEST(Random, IntegerRangeReachesEveryValue) {
    Random r(7);
    int seen[4] = {};
    // The draw is used as an index, so it must stay within 0 to 3. Each value is expected about
    // 100 times in 400 draws, so 50 is a loose floor, and the fixed seed makes every run alike.
    for (int i = 0; i < 400; ++i) ++seen[r.range(0, 4)];
    for (int count : seen) EXPECT_GT(count, 50);
}

TEST(OpenUrl, OnlyHttpAndHttpsAddressesAreAcceptedAndARefusalSaysWhy) {
    struct Case {
        const char* url;
        // A fragment to look for in the reason, not its whole text.
        const char* refusal;  // empty: opened
    };
    const Case cases[] = {
        {"https://example.com/privacy", ""},
        {"http://example.com", ""},
        {"HTTPS://EXAMPLE.COM", ""},
        {"file:///etc/passwd", "only http and https"},
        {"javascript:alert(1)", "only http and https"},
        {"https://", "no host"},
        {"https://a b", "a space"},
        {"https://a\n--help", "a control character"},
        {"-https://example.com", "only http and https"},
        {"", "only http and https"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        const std::string refusal = Application::urlRefusal(c.url);
        // An empty fragment needs its own branch: find("") succeeds in any string, so a wrongly
        // refused address would pass.
        if (*c.refusal == '\0')
            EXPECT_EQ(refusal, "");
        else
            EXPECT_NE(refusal.find(c.refusal), std::string::npos) << refusal;
    }

    LogCapture log;
    Application app;
    EXPECT_FALSE(app.openURL("https://a b"));
    EXPECT_TRUE(log.contains("holds a space"));
    EXPECT_TRUE(app.openURL("https://example.com"));
    EXPECT_TRUE(log.contains("open url: https://example.com"));
}

TEST(OpenUrl, TheBrowserGetsTheAddressAsOneArgumentWithoutAShell) {
    SKIP_WITHOUT_OS("start processes");
    testing_support::TempDir dir;
    const auto script = dir.path() / "browser";
    const auto out = dir.path() / "args";
    {
        // The inner scope closes the stream, so the script is fully written before it is run;
        // Linux refuses to execute a file still open for writing.
        std::ofstream s(script);
        // The script writes the number of its arguments on one line and the first argument on the
        // next.
        s << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" << out.string() << "'\n";
    }
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    Application app;
    app.setLaunchesBrowser(true);
    app.setBrowserCommand(script);
    // The semicolon, ${IFS}, & and $(id) all mean something to a shell, so getting them back
    // unchanged as one argument shows that none was interpreted.
    const std::string url = "https://example.com/a;touch${IFS}pwned&b=$(id)";
    ASSERT_TRUE(app.openURL(url));
    std::string count, arg;
    // Waits up to 6000 times 10 ms, about a minute. The file is opened afresh each time because
    // the script may not have written it yet.
    for (int i = 0; i < 6000 && arg.empty(); ++i) {  // a guard against a hang, not a measure of speed
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(out);
        std::getline(in, count);
        std::getline(in, arg);
    }
    EXPECT_EQ(count, "1");
    EXPECT_EQ(arg, url);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "pwned"));
}

TEST(OpenUrl, AnOpenerThatFailsIsNamedInOneLineWithTheAddress) {
    SKIP_WITHOUT_OS("start processes");
    testing_support::TempDir dir;
    const auto script = dir.path() / "browser";
    // The temporary stream closes at the end of this statement, before the script is run.
    std::ofstream(script) << "#!/bin/sh\nexit 3\n";
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    // The opener is reaped off the main thread, so its line is gathered under a lock of our own.
    std::mutex mutex;
    std::vector<std::string> lines;
    // The sink refers to this test's mutex and lines, so the previous sink must be back before
    // they go out of scope.
    const Log::Sink previous = Log::setSink([&](LogLevel, std::string_view line) {
        std::lock_guard lock(mutex);
        lines.emplace_back(line);
    });
    Application app;
    app.setLaunchesBrowser(true);
    app.setBrowserCommand(script);
    ASSERT_TRUE(app.openURL("https://example.com/page"));
    std::string failure;
    for (int i = 0; i < 6000 && failure.empty(); ++i) {  // a guard against a hang, not a measure of speed
        // Sleeps before taking the lock, so the other thread can add its line in the meantime.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::lock_guard lock(mutex);
        for (const std::string& line : lines)
            if (line.starts_with("error: ")) failure = line;
    }
    Log::setSink(previous);
    EXPECT_EQ(failure, "error: " + script.string() +
                           " exited with status 3 and did not open https://example.com/page");
}

TEST(Log, CaptureSeesLinesAndErrorsArePrefixed) {
    LogCapture log;
    Log::info("value of level 3");
    Log::error("store damaged");
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"value of level 3", "error: store damaged"}));
}

// A value that counts how often it was formatted.
struct Counted {
    // A pointer, because the formatter gets a const value and the count must be readable by the
    // test afterwards.
    int* formats;
};

}  // namespace

// A specialization has to be declared outside the unnamed namespace, which is why that is closed
// above and opened again below. It must also come before the first use of Counted in a log call.
template <>
struct fmt::formatter<Counted> : fmt::formatter<int> {
    auto format(const Counted& c, fmt::format_context& ctx) const {
        // Adds one before printing, so the text shows which formatting it was.
        return fmt::formatter<int>::format(++*c.formats, ctx);
    }
};

namespace {

TEST(Log, AnOrdinaryLineNoSinkKeepsIsNeverFormatted) {
    int formats = 0;
    std::vector<std::string> lines;
    const auto keep = [&](LogLevel, std::string_view line) { lines.emplace_back(line); };
    // With false the sink declares that it does not keep ordinary lines, so info can return before
    // formatting its arguments. Errors still reach it.
    const Log::Sink previous = Log::setSink(keep, false);
    EXPECT_FALSE(Log::keepsInfo());
    Log::info("dropped {}", Counted{&formats});
    Log::info("dropped too");
    Log::error("still said");
    Log::setSink(keep, true);
    EXPECT_TRUE(Log::keepsInfo());
    Log::info("kept {}", Counted{&formats});
    Log::setSink(previous);
    // Only the kept line was formatted. Had the dropped one been too, the count would be 2 and the
    // last line "kept 2".
    EXPECT_EQ(formats, 1);
    EXPECT_EQ(lines, (std::vector<std::string>{"error: still said", "kept 1"}));
}

}  // namespace
