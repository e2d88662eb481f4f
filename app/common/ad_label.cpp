/*
 * Builds the one-line name of a full-screen ad by joining its network's name and its kind's name
 * with a middle dot; an interstitial's name also depends on whether it is a video.
 */
#include "app/common/ad_label.hpp"

namespace app {
namespace {

const char* networkName(sdk::Network n) {
    return n == sdk::Network::A ? "Network A" : "Network B";
}

const char* kindName(const sdk::ScreenAd& ad) {
    switch (ad.kind) {
        case sdk::AdKind::Interstitial:
            return ad.isVideo() ? "Interstitial video" : "Interstitial";
        case sdk::AdKind::Rewarded:
            return "Rewarded video";
        case sdk::AdKind::BannerPage:
            return "Banner page";
    }
    return "Ad";
}

}  // namespace

std::string adLabel(const sdk::ScreenAd& ad) {
    return std::string(networkName(ad.network)) + " \u00b7 " + kindName(ad);
}

}  // namespace app
