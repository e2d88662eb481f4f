#pragma once
// Where the settings store and the analytics event log live: --data-dir, or the default data folder.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/folder_lock.hpp"

namespace app {

std::filesystem::path resolveDataDir(const std::string& option);

// What a run holds of its data folder: the lock (empty `error`), or one line in `error` when another copy
// of the game uses the folder, the folder is no folder, cannot be reached or has too long a path for the
// store, its lock file is no lock, or a store file in it is not a regular file. Where no lock can be
// taken at all (read-only media, a file system without locks) the run goes on without one and `warning`
// says so.
struct DataDirClaim {
    std::unique_ptr<engine::FolderLock> lock;
    std::string error;
    std::string warning;
};
DataDirClaim claimDataDir(const std::filesystem::path& dir);

}  // namespace app
