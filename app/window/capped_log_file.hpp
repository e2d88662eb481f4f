#pragma once
// The window game's log: every line appended to a file in the data folder, which never grows past a
// cap. When a line would take it past the cap, the oldest lines go and the latest half is kept, so the
// file always ends with what happened last.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace app {

class CappedLogFile {
public:
    static constexpr uintmax_t kDefaultCap = 1u << 20;  // bytes

    // Appends to `file` (made, with its folder, when missing); nullptr and one line in `error` when it
    // cannot be written.
    static std::unique_ptr<CappedLogFile> open(const std::filesystem::path& file, std::string& error,
                                               uintmax_t capBytes = kDefaultCap);
    ~CappedLogFile();
    CappedLogFile(const CappedLogFile&) = delete;
    CappedLogFile& operator=(const CappedLogFile&) = delete;

    void add(std::string_view line);
    const std::filesystem::path& path() const { return path_; }

private:
    CappedLogFile(std::filesystem::path path, std::FILE* file, uintmax_t size, uintmax_t cap)
        : path_(std::move(path)), file_(file), size_(size), cap_(cap) {}
    // Keeps the latest lines, at most half the cap, and reopens the file for appending.
    void trim();

    std::filesystem::path path_;
    std::FILE* file_;
    uintmax_t size_;  // bytes in the file
    uintmax_t cap_;
};

}  // namespace app
