// What the game program does with its data folder and input files before any frame: one copy of the
// game a folder, and only regular files read.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>

#include "engine/folder_lock.hpp"
#include "tests/app/run_game.hpp"
#include "tests/support/platform.hpp"

namespace {

using app_testing::quoted;
using app_testing::runGame;

TEST(DataFolder, ASecondCopyOfTheGameIsRefusedWithExitTwoAndOneLine) {
    SKIP_WITHOUT_OS("start the game program");
    testing_support::TempDir data;
    engine::FolderLock running(data.path());
    ASSERT_EQ(running.state(), engine::FolderLock::State::Held);
    const auto run = runGame("--autoplay --races 1", data.path());
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("in use by another copy of the game"), std::string::npos) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_FALSE(std::filesystem::exists(data.path() / "settings.db"));
}

TEST(DataFolder, AFileThatIsNoRegularFileIsRefusedWithoutHanging) {
    SKIP_WITHOUT_OS("start the game program");
    struct Case {
        const char* what;
        std::string args;          // given the data folder
        std::filesystem::path at;  // relative to the data folder: what is made there
        bool fifo;
    };
    const Case cases[] = {
        {"a folder as the script", "--script ", "script.d", false},
        {"a FIFO as the script", "--script ", "script.fifo", true},
        {"a FIFO as the store", "--autoplay --races 1", "settings.db", true},
        {"a folder as the analytics log", "--autoplay --races 1", "analytics.log", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::TempDir data;
        const std::filesystem::path made = data.path() / c.at;
        if (c.fifo)
            ASSERT_EQ(::mkfifo(made.c_str(), 0600), 0);
        else
            std::filesystem::create_directory(made);
        const std::string args = c.args == "--script " ? c.args + quoted(made.string()) : c.args;
        const auto run = runGame(args, data.path());
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.err.find("is not a regular file"), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
    }
}

// A lock file that is no lock would let a second copy in, each saving over the other's coins: the game
// ends before it plays, with one line naming the lock.
TEST(DataFolder, ALockThatIsNoLockEndsTheGameWithOneLine) {
    SKIP_WITHOUT_OS("start the game program");
    namespace fs = std::filesystem;
    struct Case {
        const char* what;
        void (*make)(const fs::path& lock);
    };
    const Case cases[] = {
        {"a symbolic link", [](const fs::path& lock) { fs::create_symlink("elsewhere", lock); }},
        {"a folder", [](const fs::path& lock) { fs::create_directory(lock); }},
        {"a FIFO", [](const fs::path& lock) { ASSERT_EQ(::mkfifo(lock.c_str(), 0600), 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::TempDir data;
        c.make(data.path() / "in-use.lock");
        const auto run = runGame("--autoplay --races 1", data.path());
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.err.find((data.path() / "in-use.lock").string()), std::string::npos) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_EQ(run.out, "");
        EXPECT_FALSE(fs::exists(data.path() / "settings.db"));
    }
}

// A data folder the game could never save in is refused before play, with the real reason, instead of
// a game that plays and saves nothing.
TEST(DataFolder, AFolderThatCannotHoldTheStoreIsRefusedWithItsReason) {
    SKIP_WITHOUT_OS("start the game program");
    namespace fs = std::filesystem;
    testing_support::TempDir scratch;
    const fs::path aFile = scratch.path() / "a-file";
    std::ofstream(aFile).put('\n');
    const fs::path looped = scratch.path() / "looped";
    fs::create_directory(looped);
    fs::create_symlink("settings.db", looped / "settings.db");
    // 493 bytes: with "/settings.db" and a journal's suffix beside it, past what can be opened.
    fs::path deep = scratch.path();
    while (deep.string().size() < 493 - 101) deep /= std::string(100, 'd');
    deep /= std::string(493 - deep.string().size() - 1, 'e');
    ASSERT_EQ(deep.string().size(), 493u);
    fs::create_directories(deep);
    struct Case {
        fs::path dataDir;
        const char* says;
    } cases[] = {
        {aFile, "is not a folder"},
        {looped, "symbolic links"},
        {deep, "at most"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        const auto run = runGame("--autoplay --races 1", c.dataDir, scratch.path());
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_EQ(run.out, "");
    }
}

}  // namespace
