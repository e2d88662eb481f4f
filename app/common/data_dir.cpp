/*
 * Picks the data folder and claims it for one run. The claim checks the folder, then the two files
 * kept in it, then the length of the store's path, and takes the lock last, so that a folder
 * failing a check is never locked. The first failure fills the error and ends the claim without a
 * lock.
 */
#include "app/common/data_dir.hpp"

#include <fmt/format.h>

#include "engine/settings_store.hpp"

namespace app {

namespace fs = std::filesystem;

fs::path resolveDataDir(const std::string& option) {
    if (!option.empty()) return option;
    return engine::SettingsStore::defaultPath().parent_path();
}

DataDirClaim claimDataDir(const fs::path& dir) {
    DataDirClaim claim;
    std::error_code ec;
    const fs::file_type dirType = fs::status(dir, ec).type();
    // A folder that does not exist yet passes. The type none means that the status call itself
    // failed, which is why only that message quotes a reason.
    if (dirType != fs::file_type::not_found && dirType != fs::file_type::directory) {
        claim.error =
            dirType == fs::file_type::none
                ? fmt::format("the data folder {} cannot be reached ({})", dir.string(), ec.message())
                : fmt::format("the data folder {} is not a folder", dir.string());
        return claim;
    }
    // A FIFO would hang the first read, a folder or device is not ours to write.
    for (const char* name : {"settings.db", "analytics.log"}) {
        const fs::file_type type = fs::status(dir / name, ec).type();
        if (type == fs::file_type::none) {
            claim.error = fmt::format("{} cannot be reached ({})", (dir / name).string(), ec.message());
            return claim;
        }
        if (type != fs::file_type::not_found && type != fs::file_type::regular) {
            claim.error =
                fmt::format("{} is not a regular file; move it away to play", (dir / name).string());
            return claim;
        }
    }
    if (const std::string tooLong = engine::SettingsStore::pathTooLong(dir / "settings.db");
        !tooLong.empty()) {
        claim.error = tooLong;
        return claim;
    }
    claim.lock = std::make_unique<engine::FolderLock>(dir);
    switch (claim.lock->state()) {
        case engine::FolderLock::State::Held:
            break;
        case engine::FolderLock::State::InUse:
            claim.error =
                fmt::format("the data folder {} is in use by another copy of the game", dir.string());
            claim.lock.reset();
            break;
        case engine::FolderLock::State::Unavailable:
            // Unlike the two refusing cases, this one leaves the lock object in the claim, so a
            // non-null lock does not prove that the folder is locked.
            claim.warning = fmt::format("cannot lock the data folder {} ({}); playing without the lock",
                                        dir.string(), claim.lock->reason());
            break;
        case engine::FolderLock::State::Refused:
            // Playing on would let a second copy in beside this one, each saving over the other's progress.
            claim.error = fmt::format("cannot take the lock {} ({}); move it away to play",
                                      claim.lock->file().string(), claim.lock->reason());
            // The message above reads the lock's file and reason, so the lock may be dropped only
            // once it is built.
            claim.lock.reset();
            break;
    }
    return claim;
}

}  // namespace app
