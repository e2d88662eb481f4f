#include "engine/folder_lock.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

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

TEST(FolderLock, AFifoAtTheLockNameIsRefusedWithoutHanging) {
    SKIP_WITHOUT_OS("make FIFOs");
    TempDir folder;
    ASSERT_EQ(::mkfifo((folder.path() / "in-use.lock").c_str(), 0600), 0);
    FolderLock lock(folder.path());
    EXPECT_EQ(lock.state(), FolderLock::State::Unavailable);
    EXPECT_EQ(lock.reason(), "it is not a regular file");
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
