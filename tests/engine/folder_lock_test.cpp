/*
 * Checks when a lock on a folder is granted, refused or given up. Tests construct a FolderLock on
 * a fresh temporary folder and read its state() and reason(); the lock lasts as long as the object
 * or its process, so scopes, temporaries and a killed child decide when it ends. The table of bad
 * lock files goes through two helpers that return the answer and hold no lock afterwards.
 */
#include "engine/folder_lock.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <utility>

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
        // Both holders live in one process, so the lock must conflict between two objects too; a
        // POSIX record lock alone belongs to the process and would let the second in.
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
        // SIGKILL runs no destructor, so only the system's own clean-up of the dead process can
        // release this lock.
        FolderLock lock(folder.path());
        const char held = lock.state() == FolderLock::State::Held ? 'y' : 'n';
        // This byte tells the parent that the attempt is over; without it the parent could reach
        // the folder first.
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
    // The wait above has reaped the child; without it, the child might still hold the lock here.
    EXPECT_EQ(FolderLock(folder.path()).state(), FolderLock::State::Held);
}

// Takes the lock in folder, in this process, and lets it go.
std::pair<FolderLock::State, std::string> lockHere(const std::filesystem::path& folder) {
    FolderLock lock(folder);
    return {lock.state(), lock.reason()};
}

// Takes the lock in folder as a player would: root opens every file, so as root a child process that
// has become an ordinary user takes it and says how it went.
std::pair<FolderLock::State, std::string> lockAsAPlayer(const std::filesystem::path& folder) {
    if (::geteuid() != 0) return lockHere(folder);
    // The child's user must be able to enter the folder, so that a refusal comes from the lock
    // file.
    std::filesystem::permissions(folder, std::filesystem::perms::all);
    int answer[2];
    // Held is not what the caller expects, so a failed set-up fails the test and shows this text.
    if (::pipe(answer) != 0) return {FolderLock::State::Held, "no pipe"};
    const pid_t child = ::fork();
    if (child == 0) {
        constexpr uid_t kNobody = 65534;
        // The group goes first: once the user id is dropped, the process may no longer change its
        // group.
        if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(1);
        FolderLock lock(folder);
        // One digit for the state, then the reason: state 2 with "x" travels as "2x" and is split
        // again below. This holds while the states stay within 0 to 9.
        const std::string said = std::to_string(static_cast<int>(lock.state())) + lock.reason();
        const bool written =
            ::write(answer[1], said.data(), said.size()) == static_cast<ssize_t>(said.size());
        ::_exit(written ? 0 : 1);
    }
    ::close(answer[1]);
    std::string said;
    char buffer[256];
    // Ends at end of file, which comes only because the parent closed its own write end first.
    for (ssize_t n; (n = ::read(answer[0], buffer, sizeof buffer)) > 0;)
        said.append(buffer, static_cast<size_t>(n));
    ::close(answer[0]);
    ::waitpid(child, nullptr, 0);
    if (said.empty()) return {FolderLock::State::Held, "the child could not become an ordinary user"};
    return {static_cast<FolderLock::State>(said[0] - '0'), said.substr(1)};
}

// Anything at the lock's name that is not a lock file we can open would let a second copy in beside the
// first, so it is refused with its reason; only media that cannot lock at all play unlocked.
TEST(FolderLock, ALockFileThatIsNoLockIsRefusedWithItsReason) {
    SKIP_WITHOUT_OS("make FIFOs and links");
    struct Case {
        const char* what;
        void (*make)(const std::filesystem::path& lock);
        // A part of the expected reason; "ermission denied" leaves out the first letter so that
        // either case matches.
        const char* reason;
        bool asAPlayer = false;  // root opens every file: an ordinary user must try this one
    };
    const Case cases[] = {
        {"a symbolic link to a file",
         [](const auto& lock) {
             // The target is an ordinary file that opens, so the refusal has to come from the link
             // itself.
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
         "ermission denied", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir folder;
        // Must be the name FolderLock itself uses, or the lock would be taken beside this entry
        // and come out Held.
        c.make(folder.path() / "in-use.lock");
        const auto [state, reason] = c.asAPlayer ? lockAsAPlayer(folder.path()) : lockHere(folder.path());
        EXPECT_EQ(state, FolderLock::State::Refused);
        EXPECT_NE(reason.find(c.reason), std::string::npos) << reason;
    }
}

TEST(FolderLock, OnReadOnlyMediaAnExistingLockFileStillLocksAndNoneMeansUnavailable) {
    TempDir withFile;
    TempDir withoutFile;
    // Written through the ordinary folder, before the read-only mount of it exists.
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
