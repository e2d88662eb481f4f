#pragma once
// The ads over the game: network A's banners as strips at their anchors, and the full-screen ad of the
// ad screen as an overlay labelled with its network and kind, with a close button (a skip button for a
// video, which also shows how far it has played). Takes the player's presses on them: a press on a
// banner opens its page, and while a full-screen ad covers the game every press is the ad's.
#include <cstdint>
#include <glm/glm.hpp>
#include <optional>
#include <string>

#include "app/common/ad_label.hpp"
#include "app/window/view/ui_painter.hpp"
#include "engine/ui.hpp"
#include "sdk/ad_screen.hpp"
#include "sdk/network_a.hpp"

namespace app {

inline constexpr float kReferencePixelsPerDp = 3.0f;  // a 1080-pixel-tall phone screen is about 360 dp tall

// Where a banner lies, in reference pixels.
engine::Rect bannerRect(const sdk::BannerInfo& banner);

class AdOverlay {
public:
    AdOverlay(sdk::AdScreen& screen, sdk::NetworkA& networkA) : screen_(screen), networkA_(networkA) {}

    // The full-screen ad's parts, in reference pixels.
    static engine::Rect panelRect() { return {0, 0, engine::kReferenceWidth, engine::kReferenceHeight}; }
    static engine::Rect closeRect() { return {1640, 170, 240, 110}; }  // below the top banner
    static engine::Rect progressRect() { return {160, 960, 1600, 24}; }

    // Draws over what the painter drew last (call after UiPainter::paint).
    void paint(UiPainter& painter) const;

    // A press at a point in reference pixels; true when the ads took it (the game's UI then gets nothing).
    bool press(glm::vec2 point);
    // Escape or the back key: closes or skips the full-screen ad; true when there was one.
    bool back();
    bool covering() const { return screen_.covering(); }

private:
    sdk::AdScreen& screen_;
    sdk::NetworkA& networkA_;
};

}  // namespace app
