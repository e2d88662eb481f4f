#pragma once
// The full-screen ad networks that a slot of an ad sequence can name.
#include <string>

namespace game {

enum class AdNetwork : int {
    EMPTY = -1,                   // no ad; a slot that shows nothing
    ADMOBINTERSTITIAL = 0,        // network A interstitial
    ADMOBINTERSTITIALSPLASH = 1,  // network A splash interstitial
    ZELTAADS = 10,                // network B interstitial video
};

// The enumerator's name ("ADMOBINTERSTITIAL"); a value outside the enumeration gives its number.
std::string name(AdNetwork network);

}  // namespace game
