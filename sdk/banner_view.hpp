#pragma once
// Network A's banner view: made from an ad unit, a size and a screen anchor; loaded with a request,
// shown and hidden (hidden until shown), destroyed. Its events come on network A's worker thread.
#include <functional>
#include <string>

#include "sdk/network_a.hpp"

namespace sdk {

class BannerView : public NetworkAAd {
public:
    struct Handlers {
        std::function<void()> loaded;
        std::function<void(const LoadError&)> failedToLoad;
        std::function<void()> opening;  // the player opened the banner's page
        std::function<void()> closed;   // ... and closed it
    };

    BannerView(NetworkA& network, std::string adUnitId, AdSize size, AdPosition position);

    void setHandlers(Handlers handlers);
    void load(const AdRequest& request);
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
