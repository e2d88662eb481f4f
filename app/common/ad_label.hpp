#pragma once
// How a full-screen ad is named where the player sees or reads of it: the window's overlay draws it,
// the headless runner prints it.
#include <string>

#include "sdk/ad_screen.hpp"

namespace app {

// "Network B · Rewarded video"
std::string adLabel(const sdk::ScreenAd& ad);

}  // namespace app
