// The analytics service: the asynchronous dependency check and its main-thread continuation, the
// collection switch, and the event log kept in memory and in a file.
#include "sdk/analytics.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/log.hpp"
#include "sdk/recent_record.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

using sdk::Analytics;
using sdk::DependencyStatus;

// Checks that dependency answers and their continuations wait for frame(), while logEvent()
// records at once, in memory and in the file if a path is set. The clock and the collection switch
// are read as each event is logged, so later changes leave earlier events alone. readFile()
// returns the whole log as text; a file that cannot be opened gives an empty string, so a
// comparison with expected lines fails.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(Analytics, TheCheckAnswersAtTheNextFrameOnTheMainThread) {
    for (DependencyStatus status :
         {DependencyStatus::Available, DependencyStatus::Missing, DependencyStatus::OutOfDate,
          DependencyStatus::Disabled, DependencyStatus::OtherUnavailable}) {
        SCOPED_TRACE(std::string(sdk::name(status)));
        Analytics analytics;
        analytics.setCheckResult(status);
        auto check = analytics.checkAndFixDependencies();
        std::vector<DependencyStatus> answers;
        std::thread::id thread;
        check.continueOnMainThread([&](DependencyStatus s) {
            answers.push_back(s);
            thread = std::this_thread::get_id();
        });
        EXPECT_FALSE(check.isCompleted());
        // OtherUnavailable is also what result() gives while the answer is pending, so only
        // isCompleted() tells a waiting check from one that really ended that way, as in the
        // loop's last case.
        EXPECT_EQ(check.result(), DependencyStatus::OtherUnavailable);
        EXPECT_TRUE(answers.empty());
        analytics.frame();
        EXPECT_TRUE(check.isCompleted());
        EXPECT_EQ(check.result(), status);
        EXPECT_EQ(answers, std::vector<DependencyStatus>{status});
        EXPECT_EQ(thread, std::this_thread::get_id());
    }
}

TEST(Analytics, AContinuationAttachedAfterTheAnswerRunsAtTheNextFrame) {
    Analytics analytics;
    auto check = analytics.checkAndFixDependencies();
    analytics.frame();
    int runs = 0;
    check.continueOnMainThread([&](DependencyStatus s) {
        EXPECT_EQ(s, DependencyStatus::Available);
        ++runs;
    });
    // The answer is already known, but the continuation does not run inside
    // continueOnMainThread().
    EXPECT_EQ(runs, 0);
    analytics.frame();
    // A second frame shows that the continuation is dropped once it has run.
    analytics.frame();
    EXPECT_EQ(runs, 1);
}

TEST(Analytics, EventsAreAppendedToTheLogWithTheirGameTime) {
    testing_support::TempDir dir;
    // The test does not create the "data" folder, so the service has to make it before it can
    // write.
    const auto path = dir.path() / "data" / "analytics.log";
    double time = 0;
    {
        Analytics analytics;
        analytics.setLogPath(path);
        analytics.setClock([&] { return time; });
        analytics.logEvent("x");  // before any check: still logged
        analytics.setCollectionEnabled(true);
        time = 12.35;
        analytics.logEvent("win_3horse_1");
        ASSERT_EQ(analytics.events().size(), 2u);
        // Each event keeps the state of the switch at the time it was logged; turning collection
        // on afterwards does not change the first one.
        EXPECT_FALSE(analytics.events()[0].collected);
        EXPECT_TRUE(analytics.events()[1].collected);
        EXPECT_EQ(analytics.events()[1].name, "win_3horse_1");
        EXPECT_DOUBLE_EQ(analytics.events()[1].time, 12.35);
    }
    // The file gets both events, collected or not, with the time to three decimals.
    EXPECT_EQ(readFile(path), "0.000 x\n12.350 win_3horse_1\n");
    Analytics later;  // a later run appends
    later.setLogPath(path);
    later.logEvent("fail_1horse_2");
    // Read while later is still alive, so the line must reach the file without waiting for the
    // destructor. No clock was set on it, hence 0.000.
    EXPECT_EQ(readFile(path), "0.000 x\n12.350 win_3horse_1\n0.000 fail_1horse_2\n");
}

TEST(Analytics, ALogThatCannotBeWrittenIsReportedOnceAndEventsStayInMemory) {
    testing_support::TempDir dir;
    // A plain file stands where the log's folder would be, so the folder cannot be created and the
    // write fails.
    std::ofstream(dir.path() / "file") << "not a folder";
    Analytics analytics;
    analytics.setLogPath(dir.path() / "file" / "analytics.log");
    engine::LogCapture log;
    analytics.logEvent("a");
    analytics.logEvent("b");
    EXPECT_EQ(analytics.events().size(), 2u);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains("analytics: cannot write the event log")) << log.lines()[0];
}

TEST(Analytics, ANameThatWouldBreakTheLogsLinesIsRefused) {
    Analytics analytics;
    engine::LogCapture log;
    // A log line is the time, a space and the name, so a blank or a line break inside a name would
    // make the line ambiguous.
    for (const char* bad : {"", "two words", "line\nbreak"}) analytics.logEvent(bad);
    EXPECT_TRUE(analytics.events().empty());
    EXPECT_EQ(log.lines().size(), 3u);
    EXPECT_EQ(
        log.lines()[1],
        "error: analytics: event name \"two words\" refused: it must be non-empty, with no spaces or control "
        "characters");
}

}  // namespace

namespace {

TEST(Analytics, ALongRunKeepsItsLatestEventsInMemoryAndNoMore) {
    Analytics analytics;
    for (int i = 1; i <= 5000; ++i) analytics.logEvent("race_" + std::to_string(i));
    const auto& events = analytics.events();
    // The size may lie anywhere from one to two times kRecentEntries, which leaves room to drop
    // old events in batches.
    EXPECT_GE(events.size(), sdk::kRecentEntries);
    EXPECT_LE(events.size(), 2 * sdk::kRecentEntries);
    EXPECT_EQ(events.back().name, "race_5000");
    // In order, with none of the latest missing.
    const size_t first = 5001 - events.size();
    for (size_t k = 0; k < events.size(); ++k) ASSERT_EQ(events[k].name, "race_" + std::to_string(first + k));
}

}  // namespace
