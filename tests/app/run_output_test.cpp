// Where the game's lines go: the headless runner's whole log on standard output, or in a file with
// --log, and only its own lines with --quiet; the window game's log in a capped file in the data folder,
// with only errors printed; and a display that cannot be reached ends the game at once with one line.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/common/version.hpp"
#include "app/window/capped_log_file.hpp"
#include "tests/app/run_game.hpp"
#include "tests/support/platform.hpp"
#include "tests/support/temp_dir.hpp"

using app_testing::quoted;
using app_testing::runGame;

namespace {

using testing_support::readBytes;

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(HeadlessOutput, QuietPrintsOnlyTheRunnersOwnLinesAndLogSendsTheWholeLogToAFile) {
    SKIP_WITHOUT_OS("start the game program");
    testing_support::TempDir plain, quiet, logged;
    const auto full = runGame("--autoplay --races 2", plain.path());
    ASSERT_EQ(full.exitCode, 0) << full.err;
    ASSERT_TRUE(full.printed("value of level"));
    // Every log begins with the build that wrote it, as --version says it.
    const auto version = runGame("--version", plain.path());
    EXPECT_EQ(version.out, app::versionLine() + "\n");
    EXPECT_EQ(linesOf(full.out).front(), app::versionLine());

    const auto q = runGame("--autoplay --races 2 --quiet", quiet.path());
    ASSERT_EQ(q.exitCode, 0) << q.err;
    const auto lines = linesOf(q.out);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "autoplay: race 1 won"), 1) << q.out;
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "autoplay: race 2 won"), 1) << q.out;
    for (const std::string& line : lines)
        EXPECT_TRUE(line.starts_with("autoplay: ") || line.starts_with("ad on screen: ") ||
                    line.starts_with("error: "))
            << line;

    const auto file = logged.path() / "run.log";
    const auto l = runGame("--autoplay --races 2 --log " + quoted(file.string()), logged.path());
    ASSERT_EQ(l.exitCode, 0) << l.err;
    EXPECT_EQ(readBytes(file), full.out);  // the same log, byte for byte, in the file
    EXPECT_EQ(l.out, q.out);               // and standard output as with --quiet
}

TEST(HeadlessOutput, AFailedExpectationAndABadLogFileAreStillSaid) {
    SKIP_WITHOUT_OS("start the game program");
    testing_support::TempDir data;
    const auto script = data.path() / "fail.txt";
    std::ofstream(script) << "wait 1\nexpect-scene 2\n";
    const auto run = runGame("--quiet --script " + quoted(script.string()), data.path());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(linesOf(run.out).size(), 1u) << run.out;
    EXPECT_TRUE(run.printed("error: script")) << run.out;

    const auto bad =
        runGame("--autoplay --log " + quoted((data.path() / "none" / "x.log").string()), data.path());
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_NE(bad.err.find("--log: cannot write"), std::string::npos) << bad.err;
    EXPECT_EQ(bad.out, "");
}

// Runs the window game (no --headless) with `env` before it, e.g. "DISPLAY=:197"; a game that hangs is
// stopped after 120 s (exit 124). Under LeakSanitizer, what SDL's X11 start leaves in libdbus is not ours.
app_testing::Run runWindowGame(const std::string& env, const std::string& args,
                               const std::filesystem::path& dataDir) {
    const auto out = dataDir / "stdout.txt", err = dataDir / "stderr.txt";
    const auto suppressions = std::filesystem::path(__FILE__).parent_path() / "system_leaks.supp";
    const std::string command = "timeout 120 env -u SDL_VIDEODRIVER -u WAYLAND_DISPLAY -u DISPLAY " +
                                std::string("LSAN_OPTIONS=print_suppressions=0:suppressions=") +
                                quoted(suppressions.string()) + " " + env + " " + HORSERACE_BINARY +
                                " --data-dir " + quoted(dataDir.string()) + " " + args + " > " +
                                quoted(out.string()) + " 2> " + quoted(err.string());
    const int status = std::system(command.c_str());
    app_testing::Run run;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = readBytes(out);
    run.err = readBytes(err);
    return run;
}

TEST(WindowOutput, TheWindowGameLogsToAFileInTheDataFolderAndPrintsOnlyErrors) {
    SKIP_WITHOUT_OS("start the game program");
    testing_support::TempDir data;
    const auto run =
        runWindowGame("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy", "--max-seconds 2", data.path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.find("value of level"), std::string::npos);
    EXPECT_EQ(run.err.find("initialize called"), std::string::npos) << run.err;
    EXPECT_NE(readBytes(data.path() / "window.log").find("initialize called"), std::string::npos);
}

TEST(WindowOutput, ADisplayWithNoServerBehindItEndsTheGameWithOneLineNamingIt) {
    SKIP_WITHOUT_OS("start the game program");
    testing_support::TempDir data;
    // No X server answers on display 197; SDL would fall back to a window nobody sees.
    ASSERT_FALSE(std::filesystem::exists("/tmp/.X11-unix/X197"));
    const auto run = runWindowGame("DISPLAY=:197", "", data.path());
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(linesOf(run.err).size(), 1u) << run.err;
    EXPECT_NE(run.err.find("cannot reach the display (DISPLAY=:197)"), std::string::npos) << run.err;
}

TEST(CappedLog, KeepsTheLatestWholeLinesUnderItsCapAcrossRuns) {
    testing_support::TempDir dir;
    const auto path = dir.path() / "logs" / "window.log";
    std::string error;
    {
        auto log = app::CappedLogFile::open(path, error, 200);
        ASSERT_TRUE(log) << error;
        for (int i = 0; i < 100; ++i) log->add("line " + std::to_string(i));
    }
    {
        auto log = app::CappedLogFile::open(path, error, 200);  // a second run goes on appending
        ASSERT_TRUE(log) << error;
        log->add("next run");
    }
    const std::string text = readBytes(path);
    EXPECT_LE(text.size(), 200u);
    const auto lines = linesOf(text);
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines.back(), "next run");
    EXPECT_EQ(lines[lines.size() - 2], "line 99");
    for (size_t i = 0; i + 2 < lines.size(); ++i) EXPECT_TRUE(lines[i].starts_with("line ")) << lines[i];
    EXPECT_EQ(text.back(), '\n');
}

}  // namespace
