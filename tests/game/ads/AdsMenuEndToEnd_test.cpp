// The menu scene's ad calls, end to end: through the device gate and the orchestrator to the simulated
// networks, with the store's video paying its 200 coins into the wallet, which the store's
// own balance shows at once.
#include <gtest/gtest.h>

#include "tests/game/ads/ad_networks_fixture.hpp"
#include "tests/game/menus/menu_scene_fixture.hpp"

using namespace ads_testing;
using game::AdNetwork;

namespace {

struct AdsMenuEndToEnd : AdNetworks {
    menus_testing::MenuScene scene;

    void SetUp() override {
        AdNetworks::SetUp();
        engine::World& world = *run.w;
        menus_testing::placeholderBuildList(world);
        world.settings().setInt("splash", 1);
        world.app().setDeviceMemoryMB(4096);
        world.build([&](engine::World& w) {
            w.createObject("gate").addComponent<game::ramcheck>();
            engine::Object& kept = w.createObject("sdk");
            w.keepAcrossLoads(kept);
            kept.addComponent<sdk::SdkPump>(run.services);
        });
        scene = menus_testing::buildMenuScene(world);
        run.ads = scene.ads;
        run.configure(*scene.ads,
                      {sequence({AdNetwork::ADMOBINTERSTITIAL, AdNetwork::ZELTAADS}, AdNetwork::EMPTY, true),
                       sequence({AdNetwork::ZELTAADS}, AdNetwork::ADMOBINTERSTITIAL, false)});
        run.settle();
    }
    bool largeBannerShown() {
        for (const auto& b : run.networkA().visibleBanners())
            if (b.unit == kLargeBannerUnit) return true;
        return false;
    }
};

TEST_F(AdsMenuEndToEnd, TheStoreVideoPaysTwoHundredCoinsIntoTheWalletAndBothBalancesShowThem) {
    run.store().setInt("Total_Cash", 100);
    scene.store->watchvideomain();
    EXPECT_EQ(run.onScreen(), "B Rewarded video");
    run.untilClear();
    EXPECT_EQ(run.store().getInt("Total_Cash"), 300);
    EXPECT_EQ(run.store().getInt("watchvideomain"), 0);
    EXPECT_EQ(scene.walletCash->text, "300");
    EXPECT_EQ(scene.storeCash->text, "300");
}

TEST_F(AdsMenuEndToEnd, TheScreensAskForTheirBannersAndSequences) {
    scene.menu->Enable_ExitCanvas();  // sequence 0 skips its first request; the large banner's one request
    EXPECT_EQ(run.onScreen(), "");
    run.settle();
    EXPECT_TRUE(largeBannerShown());

    scene.menu->Enable_MenuCanvas();
    EXPECT_FALSE(largeBannerShown());

    scene.menu->Enable_SettingCanvas();
    EXPECT_EQ(run.onScreen(), std::string("A Interstitial ") + kInterstitialUnit);
    run.untilClear();
    EXPECT_TRUE(largeBannerShown());

    scene.menu->closeeverything();  // sequence 1: network B's interstitial video
    EXPECT_EQ(run.onScreen(), "B Interstitial Interstitial_Android");
    run.untilClear();
}

}  // namespace
