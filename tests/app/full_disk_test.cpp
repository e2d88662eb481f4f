// The real game on a real disk that fills mid-race and frees again: the store it leaves behind holds
// exactly what the same run leaves on a disk that never filled.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <variant>

#include "engine/log.hpp"
#include "engine/settings_store.hpp"
#include "tests/support/platform.hpp"
#include "tests/support/scratch_mount.hpp"
#include "tests/support/temp_dir.hpp"

extern char** environ;

namespace {

using testing_support::readBytes;

namespace fs = std::filesystem;
using testing_support::ScratchMount;
using testing_support::TempDir;

size_t count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// Starts `horserace --headless --autoplay --races 4` on dataDir, its output in `out`.
pid_t startGame(const fs::path& dataDir, const fs::path& out) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    const std::string binary = HORSERACE_BINARY, dir = dataDir.string();
    const char* argv[] = {binary.c_str(), "--headless", "--data-dir", dir.c_str(), "--autoplay",
                          "--races",      "4",          "--seed",     "3",         nullptr};
    pid_t pid = -1;
    posix_spawn(&pid, binary.c_str(), &actions, nullptr, const_cast<char**>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

int finish(pid_t pid) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Every key the store holds, as its int or float.
std::map<std::string, std::variant<int32_t, float>> contents(const fs::path& file) {
    engine::LogCapture quiet;
    engine::SettingsStore store(file);
    std::map<std::string, std::variant<int32_t, float>> all;
    for (const std::string& key : store.keys()) {
        constexpr int32_t kNone = INT32_MIN + 7;
        const int32_t i = store.getInt(key, kNone);
        if (i != kNone)
            all[key] = i;
        else
            all[key] = store.getFloat(key);
    }
    return all;
}

TEST(FullDisk, EveryRaceWonWhileTheDiskWasFullReachesTheFileOnceItHasRoom) {
    SKIP_WITHOUT_OS("start the game program");
    ScratchMount disk(512 * 1024);
    if (!disk.why().empty()) GTEST_SKIP() << disk.why();
    // The analytics log lives off the small disk, so that it counts the wins whatever the disk does.
    TempDir elsewhere;
    std::ofstream(elsewhere.path() / "analytics.log").flush();
    fs::create_symlink(elsewhere.path() / "analytics.log", disk.path() / "analytics.log");

    const pid_t game = startGame(disk.path(), elsewhere.path() / "out.txt");
    ASSERT_GT(game, 0);
    auto waitForWins = [&](size_t wins) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        while (count(readBytes(elsewhere.path() / "analytics.log"), "win_") < wins &&
               std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    };
    // Paused while the disk changes, so the game's next writes meet the disk as the test left it.
    waitForWins(1);
    ::kill(game, SIGSTOP);
    const bool filled = disk.fill();
    ::kill(game, SIGCONT);
    waitForWins(3);
    ::kill(game, SIGSTOP);
    disk.free();
    ::kill(game, SIGCONT);
    ASSERT_EQ(finish(game), 0) << readBytes(elsewhere.path() / "out.txt");
    ASSERT_TRUE(filled);
    const std::string out = readBytes(elsewhere.path() / "out.txt");
    // The store's own log keeps room that it reuses and gives back when emptied, so the game may not
    // meet the full disk at all; a write it did see refused must have worked again later.
    EXPECT_EQ(count(out, "cannot save settings"), count(out, "works again")) << out;

    TempDir clean;
    ASSERT_EQ(finish(startGame(clean.path(), clean.path() / "out.txt")), 0);
    EXPECT_EQ(contents(disk.path() / "settings.db"), contents(clean.path() / "settings.db"));
    EXPECT_EQ(contents(clean.path() / "settings.db").count("WinCondition3"), 1u);
}

}  // namespace
