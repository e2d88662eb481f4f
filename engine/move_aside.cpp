#include "engine/move_aside.hpp"

#include <fcntl.h>
#include <fmt/format.h>

#include <cerrno>
#include <cstdio>
#include <system_error>
#include <vector>

namespace engine {
namespace fs = std::filesystem;

namespace {

// Whether a name is free, taken, or cannot be looked at (a name too long, a folder we may not read): the
// last stops the search, since no other name in that folder would fare better.
enum class Name { Free, Taken, Unknown };

Name look(const fs::path& p, std::error_code& ec) {
    const fs::file_type type = fs::symlink_status(p, ec).type();
    if (type == fs::file_type::not_found) {
        ec.clear();
        return Name::Free;
    }
    return ec ? Name::Unknown : Name::Taken;
}

// Anything we cannot rule out counts as taken, so we never clobber it.
bool taken(const fs::path& p) {
    std::error_code ec;
    return look(p, ec) != Name::Free;
}

fs::path withSuffix(fs::path p, std::string_view suffix) {
    p += suffix;
    return p;
}

// Returns 0 or an errno value; EEXIST when to is already there.
int renameNoReplace(const fs::path& from, const fs::path& to) {
#ifdef RENAME_NOREPLACE
    // The kernel refuses atomically, so even a file appearing meanwhile is safe.
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return errno;
#endif
    if (taken(to)) return EEXIST;
    return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

std::string describe(const fs::path& from, const fs::path& to, int err) {
    return fmt::format("cannot rename {} to {}: {}", from.string(), to.string(),
                       std::generic_category().message(err));
}

}  // namespace

MovedAside moveAside(const fs::path& file, std::string_view tag,
                     std::initializer_list<std::string_view> companionSuffixes) {
    constexpr int kMaxAttempts = 10000;
    for (int n = 0; n < kMaxAttempts; ++n) {
        const fs::path target = withSuffix(file, n == 0 ? std::string(tag) : fmt::format("{}.{}", tag, n));
        bool free = true;
        std::error_code ec;
        std::vector<fs::path> names{target};
        for (std::string_view suffix : companionSuffixes) names.push_back(withSuffix(target, suffix));
        for (const fs::path& name : names) {
            const Name state = look(name, ec);
            if (state == Name::Unknown)
                return {{}, fmt::format("cannot look for {}: {}", name.string(), ec.message())};
            free = free && state == Name::Free;
        }
        if (!free) continue;

        if (int err = renameNoReplace(file, target); err == EEXIST) {
            continue;
        } else if (err != 0) {
            return {{}, describe(file, target, err)};
        }
        for (std::string_view suffix : companionSuffixes) {
            const fs::path from = withSuffix(file, suffix);
            if (!taken(from)) continue;
            if (int err = renameNoReplace(from, withSuffix(target, suffix)); err != 0)
                return {target, describe(from, withSuffix(target, suffix), err)};
        }
        return {target, {}};
    }
    return {{}, fmt::format("every name up to {}{}.{} is taken", file.string(), tag, kMaxAttempts - 1)};
}

}  // namespace engine
