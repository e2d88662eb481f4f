#include "engine/folder_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

namespace {

// Only media that cannot lock at all may be played unlocked; any other trouble with the lock file would
// let a second copy in beside the first.
bool noLocksHere(int error) {
    return error == EROFS || error == ENOLCK || error == EOPNOTSUPP;
}

}  // namespace

FolderLock::FolderLock(const std::filesystem::path& folder) : file_(folder / "in-use.lock") {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // O_NONBLOCK: a FIFO planted at the name must not hang the open. A lock file that cannot be written
    // (read-only media) can still be locked when it is there already.
    constexpr int kFlags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
    fd_ = ::open(file_.c_str(), O_RDWR | O_CREAT | kFlags, 0644);
    const int createError = errno;
    if (fd_ < 0 && (createError == EROFS || createError == EACCES))
        fd_ = ::open(file_.c_str(), O_RDONLY | kFlags);
    if (fd_ < 0) {
        state_ = createError == EROFS ? State::Unavailable : State::Refused;
        reason_ = createError == ELOOP ? "it is a symbolic link" : std::strerror(createError);
        return;
    }
    struct stat info {};
    if (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode)) {
        state_ = State::Refused;
        reason_ = "it is not a regular file";
        return;
    }
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
        state_ = State::Held;
    } else if (errno == EWOULDBLOCK) {
        state_ = State::InUse;
        reason_ = "another copy of the game is using it";
    } else {
        state_ = noLocksHere(errno) ? State::Unavailable : State::Refused;
        reason_ = std::strerror(errno);
    }
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);  // closing drops the lock
}

}  // namespace engine
