/*
 * Places the banners and the full-screen ad, draws them and routes presses to them. Drawing and
 * hit testing share the same rectangles, so a press lands on what is seen. The paint order is
 * banners first, then the covering ad; presses are tested the other way round, the full-screen ad
 * first and then the banners from the last drawn back.
 */
#include "app/window/view/ad_overlay.hpp"

#include <algorithm>

#include "app/common/ad_label.hpp"

namespace app {
namespace {

using engine::Color;
using engine::Rect;

constexpr Color kShade{0.04f, 0.05f, 0.08f, 0.96f};
constexpr Color kStripColour{0.93f, 0.93f, 0.88f, 1};
constexpr Color kInk{0.10f, 0.10f, 0.12f, 1};
constexpr Color kButton{0.80f, 0.22f, 0.20f, 1};
constexpr Color kPlayed{0.95f, 0.75f, 0.15f, 1};
constexpr Color kUnplayed{0.25f, 0.25f, 0.30f, 1};

}  // namespace

Rect bannerRect(const sdk::BannerInfo& banner) {
    // A smart banner spans the screen whatever its own width. Any other is scaled from dp and
    // capped at the screen: 320 by 50 dp becomes 960 by 150 reference pixels.
    const float w = banner.size.smart
                        ? engine::kReferenceWidth
                        : std::min(engine::kReferenceWidth,
                                   static_cast<float>(banner.size.width) * kReferencePixelsPerDp);
    const float h =
        std::min(engine::kReferenceHeight, static_cast<float>(banner.size.height) * kReferencePixelsPerDp);
    const float left = 0, centreX = (engine::kReferenceWidth - w) / 2, right = engine::kReferenceWidth - w;
    const float top = 0, centreY = (engine::kReferenceHeight - h) / 2, bottom = engine::kReferenceHeight - h;
    switch (banner.position) {
        case sdk::AdPosition::Top:
            return {centreX, top, w, h};
        case sdk::AdPosition::Bottom:
            return {centreX, bottom, w, h};
        case sdk::AdPosition::TopLeft:
            return {left, top, w, h};
        case sdk::AdPosition::TopRight:
            return {right, top, w, h};
        case sdk::AdPosition::BottomLeft:
            return {left, bottom, w, h};
        case sdk::AdPosition::BottomRight:
            return {right, bottom, w, h};
        case sdk::AdPosition::Center:
            return {centreX, centreY, w, h};
    }
    // Reached only by a position value outside the cases above, which is then placed like Top.
    return {centreX, top, w, h};
}

void AdOverlay::paint(UiPainter& painter) const {
    for (const sdk::BannerInfo& banner : networkA_.visibleBanners()) {
        const Rect r = bannerRect(banner);
        painter.fillRect(r, kStripColour);
        painter.outlineRect(r, kInk);
        painter.drawText("Network A \u00b7 Banner", r, std::min(48.0f, r.height * 0.4f), kInk);
    }
    const sdk::ScreenAd* ad = screen_.current();
    if (!ad) return;
    painter.fillRect(panelRect(), kShade);
    painter.drawText(adLabel(*ad), {160, 380, 1600, 160}, 96, Color::white());
    painter.drawText(ad->unit, {160, 560, 1600, 80}, 40, {0.7f, 0.7f, 0.75f, 1});
    if (ad->isVideo()) {
        // The length is the sum of both times, so 6 seconds shown with 24 left fill a fifth of the
        // bar, 320 of its 1600 pixels. A total of zero fills it all.
        const double shown = screen_.secondsShown(), total = shown + screen_.secondsLeft();
        const Rect bar = progressRect();
        painter.fillRect(bar, kUnplayed);
        painter.fillRect(
            {bar.x, bar.y, bar.width * static_cast<float>(total > 0 ? shown / total : 1.0), bar.height},
            kPlayed);
    }
    painter.fillRect(closeRect(), kButton);
    painter.drawText(ad->isVideo() ? "Skip" : "Close", closeRect(), 48, Color::white());
}

bool AdOverlay::press(glm::vec2 point) {
    if (screen_.covering()) {
        if (closeRect().contains(point))
            screen_.close();
        else
            screen_.click();
        return true;
    }
    // Banners lie over the game's UI; the last one drawn is on top.
    const auto banners = networkA_.visibleBanners();
    // The comma drops whatever clickBanner returns: a press on a banner counts as taken in any
    // case, and banners underneath it are not tried.
    for (auto it = banners.rbegin(); it != banners.rend(); ++it)
        if (bannerRect(*it).contains(point)) return networkA_.clickBanner(it->id), true;
    return false;
}

bool AdOverlay::back() {
    // Banners do not count here: with only those showing, the key is left to the caller.
    if (!screen_.covering()) return false;
    screen_.close();
    return true;
}

}  // namespace app
