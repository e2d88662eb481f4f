#include "engine/folder_lock.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "tests/support/platform.hpp"
#include "tests/support/scratch_mount.hpp"
#include "tests/support/temp_dir.hpp"

namespace engine {
namespace {

using testing_support::ScratchMount;
using testing_support::TempDir;

TEST(FolderLock, ASecondHolderIsRefusedUntilTheFirstLetsGo) {
    SKIP_WITHOUT_OS("lock files");
    TempDir folder;
    auto first = std::make_unique<FolderLock>(folder.path() / "data");
    EXPECT_EQ(first->state(), FolderLock::State::Held) << first->reason();
    {
        FolderLock second(folder.path() / "data");
        EXPECT_EQ(second.state(), FolderLock::State::InUse);
    }
    first.reset();
    EXPECT_EQ(FolderLock(folder.path() / "data").state(), FolderLock::State::Held);
}

TEST(FolderLock, AKilledHolderNeverBlocksTheNext) {
    SKIP_WITHOUT_OS("start processes");
    TempDir folder;
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        FolderLock lock(folder.path());
        const char held = lock.state() == FolderLock::State::Held ? 'y' : 'n';
        if (::write(ready[1], &held, 1) != 1) ::_exit(1);
        for (;;) ::pause();
    }
    char held = 0;
    ASSERT_EQ(::read(ready[0], &held, 1), 1);
    EXPECT_EQ(held, 'y');
    EXPECT_EQ(FolderLock(folder.path()).state(), FolderLock::State::InUse);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    EXPECT_EQ(FolderLock(folder.path()).state(), FolderLock::State::Held);
}

// Anything at the lock's name that is not a lock file we can open would let a second copy in beside the
// first, so it is refused with its reason; only media that cannot lock at all play unlocked.
TEST(FolderLock, ALockFileThatIsNoLockIsRefusedWithItsReason) {
    SKIP_WITHOUT_OS("make FIFOs and links");
    struct Case {
        const char* what;
        void (*make)(const std::filesystem::path& lock);
        const char* reason;
    };
    const Case cases[] = {
        {"a symbolic link to a file",
         [](const auto& lock) {
             std::ofstream(lock.parent_path() / "elsewhere").put('\n');
             std::filesystem::create_symlink(lock.parent_path() / "elsewhere", lock);
         },
         "symbolic link"},
        {"a dangling symbolic link",
         [](const auto& lock) { std::filesystem::create_symlink(lock.parent_path() / "nothing", lock); },
         "symbolic link"},
        {"a folder", [](const auto& lock) { std::filesystem::create_directory(lock); }, "directory"},
        {"a FIFO, without hanging", [](const auto& lock) { ASSERT_EQ(::mkfifo(lock.c_str(), 0600), 0); },
         "not a regular file"},
        {"a file nobody may open",
         [](const auto& lock) {
             std::ofstream(lock).put('\n');
             ::chmod(lock.c_str(), 0);
         },
         "ermission denied"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (std::string(c.reason) == "ermission denied" && ::geteuid() == 0) {
            std::printf("skipped %s: root opens every file\n", c.what);
            continue;
        }
        TempDir folder;
        c.make(folder.path() / "in-use.lock");
        FolderLock lock(folder.path());
        EXPECT_EQ(lock.state(), FolderLock::State::Refused);
        EXPECT_NE(lock.reason().find(c.reason), std::string::npos) << lock.reason();
    }
}

TEST(FolderLock, OnReadOnlyMediaAnExistingLockFileStillLocksAndNoneMeansUnavailable) {
    TempDir withFile;
    TempDir withoutFile;
    std::ofstream(withFile.path() / "in-use.lock").put('\n');
    ScratchMount readOnlyWithFile(withFile.path());
    ScratchMount readOnlyWithout(withoutFile.path());
    if (!readOnlyWithFile.why().empty()) GTEST_SKIP() << readOnlyWithFile.why();
    EXPECT_EQ(FolderLock(readOnlyWithFile.path()).state(), FolderLock::State::Held);
    FolderLock none(readOnlyWithout.path());
    EXPECT_EQ(none.state(), FolderLock::State::Unavailable);
    EXPECT_NE(none.reason().find("ead-only"), std::string::npos) << none.reason();
}

}  // namespace
}  // namespace engine
