// The ads over the game: banners at their anchors, the full-screen ad's overlay with its label, close or
// skip button and progress, and the presses that they take from the game.
#include "app/window/view/ad_overlay.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "app/common/ad_label.hpp"
#include "app/window/input_translator.hpp"
#include "sdk/banner_view.hpp"
#include "tests/app/ui_scene.hpp"
#include "tests/support/test_world.hpp"

namespace {

using sdk::AdPosition;
using sdk::AdSizes::Banner;
using sdk::AdSizes::Leaderboard;
using sdk::AdSizes::MediumRectangle;
using sdk::AdSizes::SmartBanner;

// The expected places follow from a reference screen of 1920 by 1080. A 320 by 50 banner becomes
// 960 by 150, so centred it starts at (1920 - 960) / 2 = 480, and at the bottom at 1080 - 150 =
// 930. The leaderboard's 728 dp would give 2184, more than the screen, hence 1920.
TEST(AdOverlayLayout, BannersSitAtTheirAnchorsAtThreeReferencePixelsADp) {
    struct Case {
        sdk::AdSize size;
        AdPosition position;
        engine::Rect rect;
    };
    const Case cases[] = {
        {Banner, AdPosition::Top, {480, 0, 960, 150}},
        {Banner, AdPosition::Bottom, {480, 930, 960, 150}},
        {SmartBanner, AdPosition::Bottom, {0, 930, 1920, 150}},  // the screen's width
        {MediumRectangle, AdPosition::Center, {510, 165, 900, 750}},
        {MediumRectangle, AdPosition::BottomLeft, {0, 330, 900, 750}},
        {Banner, AdPosition::TopRight, {960, 0, 960, 150}},
        {Banner, AdPosition::BottomRight, {960, 930, 960, 150}},
        {Leaderboard, AdPosition::TopLeft, {0, 0, 1920, 270}},  // wider than the screen: cut to it
    };
    for (const Case& c : cases) {
        const engine::Rect r = app::bannerRect({1, "unit", c.size, c.position});
        // Compared as vectors, so that a mismatch prints all four numbers at once.
        EXPECT_EQ(std::vector<float>({r.x, r.y, r.width, r.height}),
                  std::vector<float>({c.rect.x, c.rect.y, c.rect.width, c.rect.height}))
            << c.size.width << "x" << c.size.height << " at " << int(c.position);
    }
}

// Only network A's interstitial goes without the word video; network B's carries it. The ad unit
// "u" must not appear in a label.
TEST(AdOverlayLayout, LabelsNameTheNetworkAndTheKind) {
    using sdk::AdKind;
    using sdk::Network;
    EXPECT_EQ(app::adLabel({Network::A, AdKind::Interstitial, "u"}), "Network A \u00b7 Interstitial");
    EXPECT_EQ(app::adLabel({Network::B, AdKind::Interstitial, "u"}), "Network B \u00b7 Interstitial video");
    EXPECT_EQ(app::adLabel({Network::A, AdKind::Rewarded, "u"}), "Network A \u00b7 Rewarded video");
    EXPECT_EQ(app::adLabel({Network::B, AdKind::Rewarded, "u"}), "Network B \u00b7 Rewarded video");
    EXPECT_EQ(app::adLabel({Network::A, AdKind::BannerPage, "u"}), "Network A \u00b7 Banner page");
}

// The members are declared in the order they depend on each other: the screen takes the profile,
// the network takes both, and the overlay takes the screen and the network. Destruction runs the
// other way round.
struct Ads : ::testing::Test {
    sdk::AdProfile profile;
    sdk::AdScreen screen{profile};
    sdk::NetworkA network{profile, screen, 7};
    app::AdOverlay overlay{screen, network};
    std::vector<sdk::AdScreen::End> ends;
    int clicks = 0;

    // Puts an ad straight on the screen without a network's load and show, and notes how each ad
    // ended, in order, and how often it was clicked.
    void open(sdk::ScreenAd ad) {
        screen.open(
            std::move(ad), [this](sdk::AdScreen::End e) { ends.push_back(e); }, [this] { ++clicks; });
    }
    static glm::vec2 centre(const engine::Rect& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }
};

// Follows three ads through their ways to end: the button, Escape, and running out. ends grows by
// one entry for each, so the last check covers the whole sequence.
TEST_F(Ads, WhileAnAdCoversTheGameEveryPressIsTheAds) {
    EXPECT_FALSE(overlay.press({960, 540}));  // nothing on screen: the game's
    EXPECT_FALSE(overlay.back());
    open({sdk::Network::B, sdk::AdKind::Rewarded, "rewardedVideo"});
    EXPECT_TRUE(overlay.press({960, 540}));  // on the ad: a click on it
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(overlay.covering());
    EXPECT_TRUE(overlay.press(centre(app::AdOverlay::closeRect())));  // skip
    EXPECT_EQ(ends, (std::vector{sdk::AdScreen::End::Closed}));
    EXPECT_FALSE(overlay.covering());

    open({sdk::Network::A, sdk::AdKind::Interstitial, "interstitial"});
    EXPECT_TRUE(overlay.back());  // Escape closes it too
    screen.advance(1);
    open({sdk::Network::B, sdk::AdKind::Interstitial, "video"});
    // Advancing by the ad's full length ends it without a press, which reports Finished instead of
    // Closed.
    screen.advance(profile.adSeconds);  // watched to the end
    EXPECT_EQ(ends, (std::vector{sdk::AdScreen::End::Closed, sdk::AdScreen::End::Closed,
                                 sdk::AdScreen::End::Finished}));
}

TEST_F(Ads, APressOnABannerOpensItsPageAndOtherPressesPassThrough) {
    sdk::BannerView banner(network, "banner", Banner, AdPosition::Bottom);
    banner.load(sdk::AdRequest::Builder().build());
    banner.show();
    // Runs 1.5 s of frames so that the banner can load. The check after it stops the test if no
    // banner is up, as the presses below would then prove nothing.
    for (int i = 1; i <= 90; ++i) network.frame(i / 60.0);
    ASSERT_EQ(network.visibleBanners().size(), 1u);

    // The banner covers x from 480 to 1440 and y from 930 to 1080, so y = 100 misses it and y =
    // 1000 hits it.
    EXPECT_FALSE(overlay.press({960, 100}));  // above the banner: the game's
    EXPECT_FALSE(screen.covering());
    EXPECT_TRUE(overlay.press({960, 1000}));
    // Must hold before going on, because the next line dereferences the current ad.
    ASSERT_TRUE(screen.covering());
    EXPECT_EQ(screen.current()->kind, sdk::AdKind::BannerPage);
    screen.close();
    network.frame(2);
}

// Checks drawing and input together, against a real painter on a dummy window. One pixel of the
// game's picture is compared before, during and after the ad, and the same click on the play
// button is sent with the ad up and again once it has closed.
TEST_F(Ads, TheOverlayIsDrawnOverTheGameAndTakesItsClicks) {
    testing_support::TestWorld world;
    testing_support::UiScene scene;
    scene.build(*world);
    auto window = testing_support::openDummyWindow();
    ASSERT_TRUE(window);
    app::UiPainter painter(window->renderer());
    // Paints in the window's order, the game first and the overlay on top, and reads the result
    // back.
    auto frame = [&] {
        window->clear();
        painter.paint(*world, window->pixelBox());
        overlay.paint(painter);
        return window->readPixels();
    };
    const glm::vec2 inPicture = window->toWindow({scene.picture->rect.x + 20, scene.picture->rect.y + 20});
    // The baseline has to be taken before the ad opens; the shading check and the final comparison
    // both rest on it.
    const glm::ivec3 bare = testing_support::pixelAt(frame(), 960, inPicture);

    open({sdk::Network::B, sdk::AdKind::Rewarded, "rewardedVideo"});
    // Half the ad's length fills half the bar, so the samples at a quarter and at three quarters
    // must differ in colour.
    screen.advance(profile.adSeconds / 2);
    const auto covered = frame();
    const glm::ivec3 shaded = testing_support::pixelAt(covered, 960, inPicture);
    EXPECT_LT(shaded.g, bare.g / 4);  // the game is covered
    // The video's progress: played up to half way, not beyond.
    const engine::Rect bar = app::AdOverlay::progressRect();
    const auto barAt = [&](float share) {
        return testing_support::pixelAt(
            covered, 960, window->toWindow({bar.x + bar.width * share, bar.y + bar.height / 2}));
    };
    EXPECT_NE(barAt(0.25f), barAt(0.75f));

    // The game's buttons take no click through the ad.
    app::InputTranslator input(*world, {.overlayPress = [&](glm::vec2 p) { return overlay.press(p); }});
    // SDL events carry window coordinates, so the reference point is converted before it goes
    // through the translator as a real mouse event would.
    auto mouse = [&](Uint32 type, glm::vec2 reference) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        const glm::vec2 p = window->toWindow(reference);
        e.button.x = int(p.x);
        e.button.y = int(p.y);
        input.handle(e, *window);
    };
    const glm::vec2 play = testing_support::UiScene::centre(scene.play->rect);
    mouse(SDL_MOUSEBUTTONDOWN, play);
    mouse(SDL_MOUSEBUTTONUP, play);
    // The press and release together count as one click on the ad and none on the button
    // underneath.
    EXPECT_EQ(scene.playClicks, 0);
    EXPECT_EQ(clicks, 1);
    // Closing the ad gives input back to the game: the identical click now reaches the button.
    overlay.back();
    mouse(SDL_MOUSEBUTTONDOWN, play);
    mouse(SDL_MOUSEBUTTONUP, play);
    EXPECT_EQ(scene.playClicks, 1);
    // Exact equality, so no trace of the overlay's shade may remain once the ad is closed.
    EXPECT_EQ(testing_support::pixelAt(frame(), 960, inPicture), bare);
}

}  // namespace
