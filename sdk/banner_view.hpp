#pragma once
// Network A's banner view: made from an ad unit, a size and a screen anchor; loaded with a request,
// shown and hidden (hidden until shown), destroyed. Its events (loaded, failed to load, and opening and
// closed for the page the player opens from it) come on network A's worker thread.
#include <string>

#include "sdk/network_a.hpp"

namespace sdk {

class BannerView : public NetworkAAd {
public:
    BannerView(NetworkA& network, std::string adUnitId, AdSize size, AdPosition position);

    void show();
    void hide();
    bool isVisible() const;  // shown and not hidden since (drawn once loaded)
    AdSize size() const { return size_; }
    AdPosition position() const { return position_; }

private:
    AdSize size_;
    AdPosition position_;
};

}  // namespace sdk
