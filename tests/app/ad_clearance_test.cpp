// Nothing of the game lies under an ad. Every canvas of every real scene is walked, each element on it
// whatever its active flag (it may show at some moment), and set against the ads that may be on screen
// with that canvas: network A's top banner on every screen, its large banner on the screens that ask
// for it. A full-screen backdrop is the screen itself, not an element under the ad.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/window/view/ad_overlay.hpp"
#include "content/game_content.hpp"
#include "content/layout/screen_layout.hpp"
#include "engine/log.hpp"
#include "game/ads/AdsManager.hpp"
#include "game/ads/BannerSize.hpp"
#include "tests/support/test_world.hpp"

namespace {

using engine::Rect;

// The screens on which the large banner is asked for (settings, exit, loading, pause, results); every
// other screen hides it, or comes only after one that does.
const std::vector<std::string> kLargeBannerScreens = {
    "SettingCanvas",  "ExitCanvas",       "LoadingCanvas",  "GamePause_Canvas",
    "GameWin_Canvas", "GameLoose_Canvas", "loadind_Canvas",
};

bool meets(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

bool fullScreen(const Rect& r) {
    return r.x <= 0 && r.y <= 0 && r.width >= engine::kReferenceWidth && r.height >= engine::kReferenceHeight;
}

struct AdAreas {
    Rect top, large;
};

// The banners' places as the window draws them, from the ad orchestrator the consent scene makes.
AdAreas adAreas(engine::World& world) {
    const game::AdsManager* ads = world.findObjectOfType<game::AdsManager>();
    if (!ads) return {};
    const auto top = game::adSize(ads->admobBannerSize);
    const auto large = game::adSize(ads->admoblargeBannerSize);
    if (!top || !large) return {};
    return {
        app::bannerRect({.id = 0, .unit = "", .size = *top, .position = ads->admobBannerPosition}),
        app::bannerRect({.id = 0, .unit = "", .size = *large, .position = ads->admobLargeBannerPosition})};
}

// "canvas / element" for each element of the scene that meets an ad that may show over its canvas.
std::vector<std::string> elementsUnderAds(engine::World& world, const AdAreas& ads) {
    std::vector<std::string> found;
    for (const auto& o : world.objects())
        for (const auto& c : o->components()) {
            const auto* e = dynamic_cast<const engine::Element*>(c.get());
            const engine::Canvas* canvas = e ? e->canvas() : nullptr;
            if (!canvas || fullScreen(e->rect)) continue;
            const std::string& screen = canvas->object().name();
            const bool large = std::find(kLargeBannerScreens.begin(), kLargeBannerScreens.end(), screen) !=
                               kLargeBannerScreens.end();
            if (meets(e->rect, ads.top) || (large && meets(e->rect, ads.large)))
                found.push_back(screen + " / " + o->name());
        }
    return found;
}

TEST(AdClearance, NoElementOfAnyRealSceneLiesUnderAnAdThatMayShowWithIt) {
    engine::LogCapture quiet;
    testing_support::TestWorld w;
    w->setBuildList(content::buildList(nullptr));
    w->loadSceneNow(content::kConsentScene);
    w.frames(1);
    const AdAreas ads = adAreas(*w);
    ASSERT_GT(ads.top.height, 0) << "no ad orchestrator with banner sizes in the consent scene";
    ASSERT_GT(ads.large.height, 0);
    for (int scene : {content::kConsentScene, content::kMenuScene, content::kRaceScene}) {
        w->loadSceneNow(scene);
        w.frames(1);
        EXPECT_EQ(elementsUnderAds(*w, ads), std::vector<std::string>{}) << "scene " << scene;
    }
}

bool same(const Rect& a, const Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

TEST(AdClearance, TheLayoutsKeepOutOfTheBannersRealPlaces) {
    engine::LogCapture quiet;
    testing_support::TestWorld w;
    w->setBuildList(content::buildList(nullptr));
    w->loadSceneNow(content::kConsentScene);
    w.frames(1);
    const AdAreas ads = adAreas(*w);
    EXPECT_TRUE(same(ads.top, content::layout::kTopBannerStrip));
    EXPECT_TRUE(same(ads.large, content::layout::kLargeBannerBox));
}

TEST(AdClearance, TheFullScreenAdsOwnButtonLiesBelowTheTopBanner) {
    engine::LogCapture quiet;
    testing_support::TestWorld w;
    w->setBuildList(content::buildList(nullptr));
    w->loadSceneNow(content::kConsentScene);
    w.frames(1);
    EXPECT_FALSE(meets(app::AdOverlay::closeRect(), adAreas(*w).top));
}

}  // namespace
