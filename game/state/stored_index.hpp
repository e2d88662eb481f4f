#pragma once
// Stored indices (the selected horse, the current level) come from a store that a damaged or hand-edited
// file can fill with anything; before one indexes an array it is checked here. An index outside the array
// falls back to 0, the first entry, which every scene has; the fallback is logged in one line the first
// time each guard meets that key and value, so the log names the damage without repeating it.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

class StoredIndexGuard {
public:
    explicit StoredIndexGuard(std::string owner) : owner_(std::move(owner)) {}

    // value when 0 <= value < count, otherwise 0 (an empty array stays unindexed: callers check entries).
    int resolve(std::string_view key, int value, size_t count);

private:
    std::string owner_;
    std::vector<std::pair<std::string, int>> reported_;
};

}  // namespace game
