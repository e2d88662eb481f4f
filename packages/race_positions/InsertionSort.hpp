#pragma once
// A stable sort for the handful of racers of one race: std::stable_sort would allocate its buffer every
// step or frame, and a racer out of place is carried past the others at once rather than swapped along.
#include <cstddef>
#include <utility>
#include <vector>

namespace packages {

// Orders `items` so that `before(later, earlier)` holds for no pair; items neither before the other
// keep their order.
template <class T, class Before>
void insertionSort(std::vector<T>& items, Before before) {
    for (size_t k = 1; k < items.size(); ++k) {
        if (!before(items[k], items[k - 1])) continue;
        T item = std::move(items[k]);
        size_t j = k;
        do {
            items[j] = std::move(items[j - 1]);
            --j;
        } while (j > 0 && before(item, items[j - 1]));
        items[j] = std::move(item);
    }
}

}  // namespace packages
