#pragma once
// Real file systems for fault tests: a small tmpfs that a filler file can fill to the last block, and a
// read-only view of a folder (a read-only bind mount, which stops root too, unlike chmod). Both need the
// right to mount; where it is missing, `why()` says so and the test skips with that reason. The browser
// build has no mounts at all, nor the calls: there every ScratchMount says so without trying.
#ifndef __EMSCRIPTEN__
#include <sys/mount.h>
#endif
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/temp_dir.hpp"

namespace testing_support {

// The mounts themselves: each returns an empty string, or why it could not mount.
namespace mounting {

#ifdef __EMSCRIPTEN__

inline constexpr const char* kNoMounts = "the browser build cannot mount file systems";
inline std::string tmpfs(const std::filesystem::path&, size_t) {
    return kNoMounts;
}
inline std::string readOnlyView(const std::filesystem::path&, const std::filesystem::path&) {
    return kNoMounts;
}
inline void unmount(const std::filesystem::path&) {}

#else

inline std::string tmpfs(const std::filesystem::path& point, size_t bytes) {
    const std::string options = "size=" + std::to_string(bytes);
    if (::mount("tmpfs", point.c_str(), "tmpfs", 0, options.c_str()) != 0)
        return "cannot mount a tmpfs (" + std::string(std::strerror(errno)) + "); run as root to test";
    return "";
}
inline void unmount(const std::filesystem::path& point) {
    ::umount2(point.c_str(), MNT_DETACH);
}
inline std::string readOnlyView(const std::filesystem::path& folder, const std::filesystem::path& point) {
    if (::mount(folder.c_str(), point.c_str(), nullptr, MS_BIND, nullptr) != 0)
        return "cannot bind-mount (" + std::string(std::strerror(errno)) + "); run as root to test";
    if (::mount(nullptr, point.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
        const std::string why =
            "cannot make a bind mount read-only (" + std::string(std::strerror(errno)) + ")";
        unmount(point);
        return why;
    }
    return "";
}

#endif

}  // namespace mounting

class ScratchMount {
public:
    // A tmpfs of `bytes` at a fresh folder.
    explicit ScratchMount(size_t bytes) : why_(mounting::tmpfs(path(), bytes)) {}
    // `folder` seen read-only at a fresh folder.
    explicit ScratchMount(const std::filesystem::path& folder)
        : why_(mounting::readOnlyView(folder, path())) {}
    ~ScratchMount() {
        if (why_.empty()) mounting::unmount(path());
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

    TempDir point_;  // made before why_, which mounts on it
    std::string why_;
};

}  // namespace testing_support
