/*
 * Checks a stored index against an array's size and remembers each bad pair of key and value, so
 * that a repeated lookup is logged only once.
 */
#include "game/state/stored_index.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "engine/log.hpp"

namespace game {

int StoredIndexGuard::resolve(std::string_view key, int value, size_t count) {
    // The sign is tested before the cast, which would turn -1 into a huge size_t; with count 0
    // nothing passes.
    if (value >= 0 && static_cast<size_t>(value) < count) return value;
    const std::pair<std::string, int> seen{std::string(key), value};
    if (std::find(reported_.begin(), reported_.end(), seen) == reported_.end()) {
        reported_.push_back(seen);
        // count - 1 is unsigned and would wrap at 0, so an empty array gets its own message.
        if (count > 0)
            engine::Log::error(
                fmt::format("{}: stored {} = {} is outside 0..{}; using 0", owner_, key, value, count - 1));
        else
            engine::Log::error(fmt::format("{}: stored {} = {} has nothing to index", owner_, key, value));
    }
    return 0;
}

}  // namespace game
