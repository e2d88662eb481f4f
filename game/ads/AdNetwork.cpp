/*
 * Gives the ad sequence code a text form of a network for its log.
 */
#include "game/ads/AdNetwork.hpp"

namespace game {

std::string name(AdNetwork network) {
    switch (network) {
        case AdNetwork::EMPTY:
            return "EMPTY";
        case AdNetwork::ADMOBINTERSTITIAL:
            return "ADMOBINTERSTITIAL";
        case AdNetwork::ADMOBINTERSTITIALSPLASH:
            return "ADMOBINTERSTITIALSPLASH";
        case AdNetwork::ZELTAADS:
            return "ZELTAADS";
    }
    // No case matched: a value such as 5 comes out as "5".
    return std::to_string(static_cast<int>(network));
}

}  // namespace game
