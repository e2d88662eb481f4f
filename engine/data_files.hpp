#pragma once
// Small files of the game's own in the data folder, beside the settings store, each by a plain name
// ("ghost-0-3.bin"). A write replaces the whole file atomically: the bytes go to a temporary file
// beside it, which is synced and then renamed over the old one, and the folder is synced, so that a
// crash or a full disk leaves either the old file or the new one, never half of one. A write that
// fails says so in one log line and leaves the old file (and the store) as they were.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class DataFiles {
public:
    explicit DataFiles(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // False, with one log line, when the name is no plain name or the file could not be written.
    bool write(std::string_view name, std::string_view bytes);
    // The file's bytes; nullopt when it is missing, or (with one log line) cannot be read or holds
    // more than `most` bytes, which no file of ours does.
    std::optional<std::string> read(std::string_view name, size_t most = 1 << 20) const;

    // Letters, digits, '-', '_' and '.', not starting with '.': never a path out of the folder.
    static bool plainName(std::string_view name);

    const std::filesystem::path& folder() const { return folder_; }
    // How many writes have reached the folder: a front-end that copies the folder elsewhere (the
    // browser build keeps it in the page's storage) copies it when this grows.
    uint64_t writesSaved() const { return writesSaved_; }

private:
    std::filesystem::path folder_;
    uint64_t writesSaved_ = 0;
};

}  // namespace engine
