/*
 * Saves and loads small named files in one folder through POSIX calls. Both directions check the
 * name first, then join it to the folder. A save runs in a fixed order: make the folder, write and
 * sync a temporary file, rename it, sync the folder, count the save. A load gathers chunks until
 * end of file or the size limit.
 */
#include "engine/data_files.hpp"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "engine/log.hpp"

namespace engine {
namespace fs = std::filesystem;

namespace {

std::string errnoText(int err) {
    return std::generic_category().message(err);
}

// Writes all of bytes to a new file at path and syncs it; 0 or an errno value.
int writeSynced(const fs::path& path, std::string_view bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return errno;
    size_t done = 0;
    int err = 0;
    // A write may take fewer bytes than asked, so each pass resumes at done. Empty input skips the
    // loop and leaves an empty file.
    while (done < bytes.size() && err == 0) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        // Zero bytes taken from a non-empty request could loop forever, so it ends the loop as a
        // full disk.
        if (n <= 0)
            err = n < 0 ? errno : ENOSPC;
        else
            done += static_cast<size_t>(n);
    }
    // Synced before the caller renames, so the final name is not given to bytes still waiting to
    // reach the disk.
    if (err == 0 && ::fsync(fd) != 0) err = errno;
    // Closed after a failure too; the first error is the one reported.
    if (::close(fd) != 0 && err == 0) err = errno;
    return err;
}

}  // namespace

bool DataFiles::plainName(std::string_view name) {
    // With '/' refused below, barring a leading dot also rules out "." and "..".
    if (name.empty() || name.front() == '.' || name.size() > 100) return false;
    for (const char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
              c == '_' || c == '.'))
            return false;
    return true;
}

bool DataFiles::write(std::string_view name, std::string_view bytes) {
    if (!plainName(name)) {
        Log::error(fmt::format("data file name \"{}\" is not a plain file name; nothing written", name));
        return false;
    }
    const fs::path file = folder_ / std::string(name);
    fs::path temporary = file;
    temporary += ".new";
    std::error_code ec;
    // A folder that could not be made shows up as a failed open in writeSynced, which is logged.
    fs::create_directories(folder_, ec);
    if (const int err = writeSynced(temporary, bytes); err != 0) {
        fs::remove(temporary, ec);
        Log::error(
            fmt::format("cannot save {}: {}; the last saved copy is kept", file.string(), errnoText(err)));
        return false;
    }
    if (std::rename(temporary.c_str(), file.c_str()) != 0) {
        // Kept before the cleanup, whose own system calls may overwrite errno.
        const int err = errno;
        fs::remove(temporary, ec);
        Log::error(
            fmt::format("cannot save {}: {}; the last saved copy is kept", file.string(), errnoText(err)));
        return false;
    }
    // The new name survives power loss once the folder is synced; a failure here loses no data now.
    if (const int fd = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
    ++writesSaved_;
    return true;
}

std::optional<std::string> DataFiles::read(std::string_view name, size_t most) const {
    if (!plainName(name)) return std::nullopt;
    const fs::path file = folder_ / std::string(name);
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT) Log::error(fmt::format("cannot read {}: {}", file.string(), errnoText(errno)));
        return std::nullopt;
    }
    std::string bytes;
    char buffer[8192];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            Log::error(fmt::format("cannot read {}: {}", file.string(), errnoText(errno)));
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        bytes.append(buffer, static_cast<size_t>(n));
        // Checked after each chunk, so the string passes the limit by at most one buffer. With the
        // default 1048576, a file of exactly that size is 128 full chunks and is returned; one
        // more byte is refused.
        if (bytes.size() > most) {
            Log::error(fmt::format("{} is larger than {} bytes: not read", file.string(), most));
            ::close(fd);
            return std::nullopt;
        }
    }
    ::close(fd);
    return bytes;
}

}  // namespace engine
