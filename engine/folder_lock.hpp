#pragma once
// An advisory lock on a folder, held while the FolderLock lives, so that two copies of the game never
// write one data folder from their own cached copies. The kernel drops the lock with its process, so a
// killed game never blocks the next one. In the browser build flock is a stand-in that always succeeds:
// there the lock is Held and guards nothing, quietly, since no file system it has (the host's files
// under Node, IndexedDB in a page) offers a lock to take.
#include <filesystem>
#include <string>

namespace engine {

class FolderLock {
public:
    enum class State {
        Held,         // ours until this object goes
        InUse,        // another process holds it
        Unavailable,  // no lock can be taken here (read-only media, a file system without locks)
        Refused,      // the lock file is something else (a link, a folder, a FIFO) or cannot be opened
    };

    // Takes the lock file "in-use.lock" in folder, creating the folder and the file where it can.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    State state() const { return state_; }
    const std::string& reason() const { return reason_; }  // why not Held, in a few words
    const std::filesystem::path& file() const { return file_; }

private:
    std::filesystem::path file_;
    int fd_ = -1;
    State state_ = State::Unavailable;
    std::string reason_;
};

}  // namespace engine
