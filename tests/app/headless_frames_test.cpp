// The frames a headless run leaves behind: drawn offscreen every so many seconds of game time.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "app/headless/headless.hpp"
#include "app/window/frame_saver.hpp"
#include "app/window/png_file.hpp"
#include "tests/app/run_game.hpp"
#include "tests/support/platform.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

TEST(HeadlessFrames, SavesAFrameEverySoManySecondsOfGameTime) {
    testing_support::TempDir dir;
    app::Options options = app_testing::headlessFor(dir.path(), 2.5);
    options.screenshotEvery = 1.0;
    options.screenshotDir = (dir.path() / "frames").string();
    options.screenshot = (dir.path() / "last.png").string();
    ASSERT_EQ(app::runHeadless(options, app::openFrameSaver), 0);
    // At the first frame, then at 1 s and 2 s.
    for (const char* name : {"frame-0000.png", "frame-0001.png", "frame-0002.png", "../last.png"}) {
        const app::PngImage png = app::readPng(dir.path() / "frames" / name);
        EXPECT_EQ(png.error, "") << name;
        EXPECT_EQ(png.width, 960);
        EXPECT_EQ(png.height, 540);
    }
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "frames" / "frame-0003.png"));
}

TEST(HeadlessFrames, AFolderThatCannotBeMadeStopsTheRunBeforeItStarts) {
    SKIP_WITHOUT_OS("capture standard error");
    testing_support::TempDir dir;
    std::ofstream(dir.path() / "taken") << "a file, not a folder";
    app::Options options = app_testing::headlessFor(dir.path(), 1);
    options.screenshotEvery = 1.0;
    options.screenshotDir = (dir.path() / "taken" / "frames").string();
    testing::internal::CaptureStderr();
    EXPECT_EQ(app::runHeadless(options, app::openFrameSaver), 2);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("--screenshot-dir"), std::string::npos) << err;
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "settings.db")) << "no frame ran";
}

// Where no OpenGL ES 3 can be had (here: Mesa finds no driver), one line says so and the frames are
// drawn from above as before.
TEST(HeadlessFrames, WithoutOpenGlOneLineSaysSoAndTheRaceIsDrawnFromAbove) {
    SKIP_WITHOUT_OS("start the game program");
    testing_support::TempDir dir;
    setenv("LIBGL_DRIVERS_PATH", (dir.path() / "no-drivers").c_str(), 1);
    const app_testing::Run run = app_testing::runGame(
        "--autoplay --max-seconds 2 --screenshot " + (dir.path() / "last.png").string(), dir.path());
    unsetenv("LIBGL_DRIVERS_PATH");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // Said before the run's log starts, on standard error, and nothing else is.
    const size_t line = run.err.find("no OpenGL ES 3");
    ASSERT_NE(line, std::string::npos) << run.err;
    EXPECT_NE(run.err.find("the race is drawn from above", line), std::string::npos);
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "last.png"));
}

}  // namespace
