#include "app/window/view/label_layout.hpp"

#include <cstddef>

namespace app {

bool overlaps(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

void unstackLabels(std::vector<engine::Rect>& labels) {
    for (size_t i = 1; i < labels.size(); ++i) {
        engine::Rect& label = labels[i];
        // Each rise clears one label for good (it ends above that label's top), so i rises at most.
        for (size_t rise = 0; rise < i; ++rise) {
            bool moved = false;
            for (size_t j = 0; j < i; ++j)
                if (overlaps(label, labels[j])) {
                    label.y = labels[j].y - label.height;
                    moved = true;
                }
            if (!moved) break;
        }
    }
}

}  // namespace app
