#pragma once
// A diagnostic record that keeps its latest entries only, so that a long run's memory does not grow with
// what the simulated SDKs write down: it holds at least the latest kRecentEntries, and at most twice as
// many, in order.
#include <cstddef>
#include <utility>
#include <vector>

namespace sdk {

inline constexpr size_t kRecentEntries = 1000;

template <class T>
void record(std::vector<T>& entries, T entry) {
    // Dropping a whole block at once keeps adding cheap: at most one move per entry on average.
    if (entries.size() >= 2 * kRecentEntries)
        entries.erase(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(kRecentEntries));
    entries.push_back(std::move(entry));
}

}  // namespace sdk
