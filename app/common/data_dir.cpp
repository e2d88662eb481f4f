#include "app/common/data_dir.hpp"

#include <fmt/format.h>

#include "engine/settings_store.hpp"

namespace app {

std::filesystem::path resolveDataDir(const std::string& option) {
    if (!option.empty()) return option;
    return engine::SettingsStore::defaultPath().parent_path();
}

DataDirClaim claimDataDir(const std::filesystem::path& dir) {
    DataDirClaim claim;
    // A FIFO would hang the first read, a folder or device is not ours to write.
    for (const char* name : {"settings.db", "analytics.log"}) {
        std::error_code ec;
        const std::filesystem::file_type type = std::filesystem::status(dir / name, ec).type();
        if (type != std::filesystem::file_type::not_found && type != std::filesystem::file_type::regular) {
            claim.error =
                fmt::format("{} is not a regular file; move it away to play", (dir / name).string());
            return claim;
        }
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
            claim.warning = fmt::format("cannot lock the data folder {} ({}); playing without the lock",
                                        dir.string(), claim.lock->reason());
            break;
    }
    return claim;
}

}  // namespace app
