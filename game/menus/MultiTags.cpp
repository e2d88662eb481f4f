/*
 * Finds tags by linear search and sends indexed access through one bounds check, so a bad index
 * throws before the list is touched.
 */
#include "game/menus/MultiTags.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace game {

bool MultiTags::HasTag(std::string_view tag) const {
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

size_t MultiTags::checked(int index, const char* operation) const {
    // With an empty list Count() is 0, so every index throws and the message reads 0..-1.
    if (index < 0 || index >= Count())
        throw std::out_of_range(
            fmt::format("MultiTags::{}: index {} is outside 0..{}", operation, index, Count() - 1));
    return static_cast<size_t>(index);
}

void MultiTags::Rename(int index, std::string tagName) {
    tags[checked(index, "Rename")] = std::move(tagName);
}

const std::string& MultiTags::GetAtIndex(int index) const {
    return tags[checked(index, "GetAtIndex")];
}

}  // namespace game
