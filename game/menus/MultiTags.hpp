#pragma once
// Any number of text tags on a scene object, beyond its one engine tag. Tags compare as exact,
// case-sensitive strings; duplicates are kept, in the scene's order.
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.hpp"

namespace game {

class MultiTags : public engine::Component {
public:
    std::vector<std::string> tags;  // filled from the scene

    bool HasTag(std::string_view tag) const;
    const std::vector<std::string>& GetTags() const { return tags; }  // later renames show through
    // Both throw std::out_of_range for an index outside 0..Count-1, leaving the list unchanged.
    void Rename(int index, std::string tagName);
    const std::string& GetAtIndex(int index) const;
    int Count() const { return static_cast<int>(tags.size()); }

private:
    size_t checked(int index, const char* operation) const;
};

}  // namespace game
