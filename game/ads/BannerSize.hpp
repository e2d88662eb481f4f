#pragma once
// The configured sizes of network A's banner and large banner, and network A's size for each.
#include <optional>

#include "sdk/network_a_types.hpp"

namespace game {

enum class BannerSize : int {
    Banner = 0,
    MediumRectangle = 1,
    IABBanner = 2,
    Leaderboard = 3,
    SmartBanner = 4
};
enum class LargeBannerSize : int { MediumRectangle = 0, IABBanner = 1, Leaderboard = 2 };

// Network A's size; none for a value outside the enumeration (a scene configured wrong).
std::optional<sdk::AdSize> adSize(BannerSize size);
std::optional<sdk::AdSize> adSize(LargeBannerSize size);

}  // namespace game
