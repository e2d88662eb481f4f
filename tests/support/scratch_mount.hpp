#pragma once
// Real file systems for fault tests: a small tmpfs that a filler file can fill to the last block, and a
// read-only view of a folder (a read-only bind mount, which stops root too, unlike chmod). Both need the
// right to mount; where it is missing, `why()` says so and the test skips with that reason.
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/temp_dir.hpp"

namespace testing_support {

class ScratchMount {
public:
    // A tmpfs of `bytes` at a fresh folder.
    explicit ScratchMount(size_t bytes) {
        const std::string options = "size=" + std::to_string(bytes);
        if (::mount("tmpfs", path().c_str(), "tmpfs", 0, options.c_str()) != 0)
            why_ = "cannot mount a tmpfs (" + std::string(std::strerror(errno)) + "); run as root to test";
    }
    // `folder` seen read-only at a fresh folder.
    explicit ScratchMount(const std::filesystem::path& folder) {
        if (::mount(folder.c_str(), path().c_str(), nullptr, MS_BIND, nullptr) != 0) {
            why_ = "cannot bind-mount (" + std::string(std::strerror(errno)) + "); run as root to test";
        } else if (::mount(nullptr, path().c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) !=
                   0) {
            why_ = "cannot make a bind mount read-only (" + std::string(std::strerror(errno)) + ")";
            ::umount2(path().c_str(), MNT_DETACH);
        }
    }
    ~ScratchMount() {
        if (why_.empty()) ::umount2(path().c_str(), MNT_DETACH);
    }
    ScratchMount(const ScratchMount&) = delete;
    ScratchMount& operator=(const ScratchMount&) = delete;

    const std::string& why() const { return why_; }  // empty when mounted
    const std::filesystem::path& path() const { return point_.path(); }

    // Fills the file system to its last block with one file; false if it could not.
    bool fill() {
        std::ofstream out(filler(), std::ios::binary);
        const std::vector<char> block(4096, 'x');
        while (out.write(block.data(), static_cast<std::streamsize>(block.size()))) out.flush();
        return std::filesystem::exists(filler());
    }
    void free() { std::filesystem::remove(filler()); }

private:
    std::filesystem::path filler() const { return point_.path() / "filler"; }

    TempDir point_;
    std::string why_;
};

}  // namespace testing_support
