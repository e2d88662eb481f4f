/*
 * Turns a configured banner size into network A's size by using the enumeration's value as a table
 * index. Each enumeration has its own table, and both share one bounds-checked lookup.
 */
#include "game/ads/BannerSize.hpp"

#include <array>

namespace game {
namespace {

// Indexed by the enumerations' values, which run from 0 without gaps.
constexpr std::array kBannerSizes{sdk::AdSizes::Banner, sdk::AdSizes::MediumRectangle,
                                  sdk::AdSizes::IABBanner, sdk::AdSizes::Leaderboard,
                                  sdk::AdSizes::SmartBanner};
// The same size has another index here: Leaderboard is 2 in this table and 3 in the one above.
constexpr std::array kLargeBannerSizes{sdk::AdSizes::MediumRectangle, sdk::AdSizes::IABBanner,
                                       sdk::AdSizes::Leaderboard};

template <class Table>
std::optional<sdk::AdSize> lookUp(const Table& table, int value) {
    // The negative test must precede the cast to size_t, which would turn -1 into a huge index.
    if (value < 0 || value >= static_cast<int>(table.size())) return std::nullopt;
    return table[static_cast<size_t>(value)];
}

}  // namespace

std::optional<sdk::AdSize> adSize(BannerSize size) {
    return lookUp(kBannerSizes, static_cast<int>(size));
}

std::optional<sdk::AdSize> adSize(LargeBannerSize size) {
    return lookUp(kLargeBannerSizes, static_cast<int>(size));
}

}  // namespace game
