// The reward grant: every pending key is cleared and paid to whichever receiver is loaded, the store's
// 200 coins to the coin wallet and the level skip to the race screen controller.
#include <gtest/gtest.h>

#include "tests/game/ads/ad_networks_fixture.hpp"

using namespace ads_testing;

namespace {

using AdsGrantReward = AdNetworks;

TEST_F(AdsGrantReward, PaysEachPendingKeyOnceToTheReceiverThatIsLoaded) {
    struct Case {
        const char* what;
        int watchvideomain, skipvideo;  // before the grant
        bool wallet, race;              // loaded
        int coins, skips;               // paid
        int droppedLines;
    };
    const Case cases[] = {
        {"a store video with the wallet loaded", 1, 0, true, false, 200, 0, 0},
        {"nothing pending", 0, 0, true, true, 0, 0, 0},
        {"both pending, both receivers loaded", 1, 1, true, true, 200, 1, 0},
        {"both pending, no receiver loaded: cleared and dropped", 1, 1, false, false, 0, 0, 2},
        {"a race video with only the wallet loaded", 0, 1, true, false, 0, 0, 1},
        {"a value other than 1 is not pending", 2, 2, true, true, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        closeGate();
        AdRun r;
        AdScene scene;
        scene.wallet = c.wallet;
        scene.race = c.race;
        r.build(scene);
        r.store().setInt("Total_Cash", 50);
        r.store().setInt("watchvideomain", c.watchvideomain);
        r.store().setInt("skipvideo", c.skipvideo);
        const int no = r.store().getInt("No");
        engine::LogCapture log;

        r.ads->GrantReward();
        r.ads->GrantReward();  // a second grant finds nothing left to pay

        EXPECT_EQ(r.store().getInt("Total_Cash"), 50 + c.coins);
        EXPECT_EQ(r.store().getInt("No"), no + c.skips);  // the skip moves the player on by one level
        EXPECT_EQ(r.store().getInt("watchvideomain"), c.watchvideomain == 1 ? 0 : c.watchvideomain);
        EXPECT_EQ(r.store().getInt("skipvideo"), c.skipvideo == 1 ? 0 : c.skipvideo);
        EXPECT_EQ(log.lines().size(), static_cast<size_t>(c.droppedLines));
    }
}

}  // namespace
