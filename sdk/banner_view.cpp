/*
 * Changes a banner's visible flag under network A's lock and records the change; a handle that was
 * moved from has no core, so calls on it do nothing.
 */
#include "sdk/banner_view.hpp"

#include "sdk/network_a_core.hpp"

namespace sdk {

BannerView::BannerView(NetworkA& network, std::string adUnitId, AdSize size, AdPosition position)
    : NetworkAAd(network, AdFormat::Banner, std::move(adUnitId), size, position),
      size_(size),
      position_(position) {}

void BannerView::show() {
    if (!core_) return;
    std::lock_guard lock(core_->mutex);
    if (ad_->destroyed) return;
    ad_->visible = true;
    core_->recordShow(ShowRecord::Action::Show, *ad_);
}

void BannerView::hide() {
    if (!core_) return;
    std::lock_guard lock(core_->mutex);
    ad_->visible = false;
    // Hiding a destroyed banner still clears the flag but leaves no record.
    if (!ad_->destroyed) core_->recordShow(ShowRecord::Action::Hide, *ad_);
}

bool BannerView::isVisible() const {
    if (!core_) return false;
    std::lock_guard lock(core_->mutex);
    return ad_->visible;
}

}  // namespace sdk
