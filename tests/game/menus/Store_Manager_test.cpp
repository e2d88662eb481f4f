// The horse store and the coin wallet: the carousel, buying, selecting, the store video and its coins.
#include "game/menus/Store_Manager.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "engine/log.hpp"
#include "game/menus/ShopManager.hpp"
#include "tests/game/menus/menu_scene_fixture.hpp"
#include "tests/support/ad_request_log.hpp"
#include "tests/support/test_world.hpp"

using namespace menus_testing;
using testing_support::TestWorld;

namespace {

// Settings are read when the scene's components start, so a test that needs a stored selection
// writes it through `w` before calling open(). The gate member keeps ads allowed for the whole
// test and puts the old flags back at the end.
struct Store : ::testing::Test {
    TestWorld w;
    AdsGate gate{true};
    MenuScene scene;
    game::Store_Manager* store = nullptr;

    // Building the scene starts nothing by itself; the single frame at the end runs the
    // components' start, which is why both settings are written first.
    void open(int cash = 0) {
        placeholderBuildList(*w);
        w->settings().setInt("splash", 1);
        w->settings().setInt("Total_Cash", cash);
        scene = buildMenuScene(*w);
        store = scene.store;
        w.frames(1);
    }
    // Gives -1 when no model is active. With two active models it records a failure and carries
    // on, returning the higher index.
    int shownHorse() const {
        int shown = -1;
        for (size_t i = 0; i < scene.storeHorses.size(); ++i)
            if (scene.storeHorses[i]->activeSelf()) {
                EXPECT_EQ(shown, -1) << "two horses shown";
                shown = static_cast<int>(i);
            }
        return shown;
    }
    // The start button is the opposite of the other three: an owned horse shows it and hides the
    // purchase button, the price and the lock.
    void expectOwnedLook(bool owned) const {
        EXPECT_EQ(scene.startButton->activeSelf(), owned);
        EXPECT_EQ(scene.purchaseButton->activeSelf(), !owned);
        EXPECT_EQ(scene.price->object().activeSelf(), !owned);
        EXPECT_EQ(scene.lockImage->activeSelf(), !owned);
    }
    // Each draw of a horse may give new bar values, so only the bounds can be checked, not exact
    // numbers.
    void expectStatsInRange() const {
        EXPECT_GE(scene.speed->fillAmount, 0.4f);
        EXPECT_LE(scene.speed->fillAmount, 0.9f);
        EXPECT_GE(scene.stamina->fillAmount, 0.5f);
        EXPECT_LE(scene.stamina->fillAmount, 0.9f);
        EXPECT_GE(scene.jump->fillAmount, 0.6f);
        EXPECT_LE(scene.jump->fillAmount, 0.8f);
    }
};

TEST_F(Store, AnEmptyStoreStartsAtTheOwnedFirstHorse) {
    // The capture has to exist before open(), because the purchase line is logged while the store
    // starts.
    engine::LogCapture log;
    open();
    EXPECT_EQ(store->count, 0);
    EXPECT_EQ(w->settings().getInt("Store_Object0"), 1);
    EXPECT_TRUE(log.contains("Purchased1"));
    EXPECT_EQ(scene.storeCash->text, "0");
    EXPECT_FALSE(scene.left->interactable);
    EXPECT_TRUE(scene.right->interactable);
    EXPECT_EQ(shownHorse(), -1);  // nothing is drawn until the carousel moves
    EXPECT_EQ(store->price, 0);

    // 0 steps left and 1 steps right; 2 is neither, so count stays where it is and the current
    // horse is drawn. The price text is filled in as 1000 even though an owned horse keeps it
    // hidden.
    store->LeftRight_MOve(2);  // redraw in place
    EXPECT_EQ(shownHorse(), 0);
    EXPECT_EQ(scene.horseName->text, "Ranger");
    EXPECT_EQ(scene.price->text, "1000");
    expectOwnedLook(true);
    expectStatsInRange();
}

TEST_F(Store, TheCarouselStepsThroughTheSixHorsesAndStopsAtBothEnds) {
    open();
    store->LeftRight_MOve(0);  // at the left end: no move, a fresh draw
    EXPECT_EQ(store->count, 0);
    EXPECT_EQ(shownHorse(), 0);
    const float speed = scene.speed->fillAmount, stamina = scene.stamina->fillAmount;
    store->LeftRight_MOve(0);
    // One differing bar is enough, since a fresh draw may repeat a value in the other.
    EXPECT_TRUE(scene.speed->fillAmount != speed || scene.stamina->fillAmount != stamina);

    const std::pair<const char*, const char*> horses[] = {
        {"Star", "5000"}, {"Lucy", "7000"}, {"Rebel", "9000"}, {"Magic", "11000"}, {"Angel", "13000"}};
    // Horse 0 is already shown, so step i lands on index i + 1: i = 0 gives Star at 5000, and i =
    // 4 gives Angel at 13000, where the right arrow locks.
    for (int i = 0; i < 5; ++i) {
        store->LeftRight_MOve(1);
        EXPECT_EQ(store->count, i + 1);
        EXPECT_EQ(shownHorse(), i + 1);
        EXPECT_EQ(scene.horseName->text, horses[i].first);
        EXPECT_EQ(scene.price->text, horses[i].second);
        EXPECT_TRUE(scene.left->interactable);
        EXPECT_EQ(scene.right->interactable, i + 1 != 5);
        expectOwnedLook(false);
        expectStatsInRange();
    }
    store->LeftRight_MOve(1);  // at the right end
    EXPECT_EQ(store->count, 5);
    EXPECT_EQ(shownHorse(), 5);
    store->LeftRight_MOve(0);
    EXPECT_EQ(store->count, 4);
    EXPECT_TRUE(scene.right->interactable);
    EXPECT_EQ(scene.horseName->text, "Magic");
}

TEST_F(Store, StartingAtTheLastHorseLocksTheRightArrow) {
    w->settings().setInt("StoreObject_Selected", 5);
    open();
    EXPECT_EQ(store->count, 5);
    EXPECT_FALSE(scene.right->interactable);
    EXPECT_TRUE(scene.left->interactable);
}

TEST_F(Store, ASelectionOutsideTheStoreStartsAtHorseZeroWithOneLogLine) {
    // 6 is one past the last index, 5, and -1 is one below the first, so both edges of the valid
    // range are crossed.
    for (int stored : {6, -1}) {
        SCOPED_TRACE(stored);
        // A world of its own for each value keeps settings from leaking between rounds. The
        // pointers in `scene` belong to this world and must not be used after the round ends.
        TestWorld fresh;
        placeholderBuildList(*fresh);
        fresh->settings().setInt("StoreObject_Selected", stored);
        scene = buildMenuScene(*fresh);
        // Started after the build and before the first frame, so that only lines from the
        // components' start are counted.
        engine::LogCapture log;
        fresh.frames(1);
        EXPECT_EQ(scene.store->count, 0);
        int lines = 0;
        for (const auto& line : log.lines())
            lines += line.find("StoreObject_Selected = " + std::to_string(stored)) != std::string::npos;
        EXPECT_EQ(lines, 2);  // one from the store, one from the menu's main screen
        scene.store->LeftRight_MOve(2);
        EXPECT_EQ(scene.horseName->text, "Ranger");
    }
}

TEST_F(Store, CoinsExactlyThePriceBuyTheHorseWithoutSelectingIt) {
    // Star, at index 1, costs 5000, so the balance falls to exactly 0. The -1 default below keeps
    // a missing key from passing as that 0.
    open(5000);
    store->LeftRight_MOve(1);
    engine::LogCapture log;
    store->Buy_StoreObjects();
    EXPECT_EQ(w->settings().getInt("Store_Object1"), 1);
    EXPECT_EQ(w->settings().getInt("Total_Cash", -1), 0);
    EXPECT_EQ(scene.storeCash->text, "0");
    EXPECT_TRUE(log.contains("cash after 0"));
    expectOwnedLook(true);
    EXPECT_FALSE(scene.error->enabled());
    EXPECT_FALSE(w->settings().hasKey("StoreObject_Selected"));  // buying selects nothing

    // Choosing is a separate call: it stores the current count, here 1.
    store->Set_VAlue();
    EXPECT_EQ(w->settings().getInt("StoreObject_Selected"), 1);
}

TEST_F(Store, OneCoinShortShowsOnlyTheErrorCanvas) {
    // One below Star's 5000: the purchase must leave the key, the balance and the text as they
    // were.
    open(4999);
    store->LeftRight_MOve(1);
    store->Buy_StoreObjects();
    EXPECT_TRUE(scene.error->enabled());
    EXPECT_EQ(w->settings().getInt("Store_Object1"), 0);
    EXPECT_EQ(w->settings().getInt("Total_Cash"), 4999);
    EXPECT_EQ(scene.storeCash->text, "4999");
    expectOwnedLook(false);
    store->Error_Disable();
    EXPECT_FALSE(scene.error->enabled());
}

TEST_F(Store, DisableHorseSelectionHidesEveryModel) {
    open();
    store->LeftRight_MOve(2);
    // A second model is switched on behind the store's back, so hiding just the current horse
    // would not pass.
    scene.storeHorses[4]->setActive(true);
    store->disableHorseSelection();
    EXPECT_EQ(shownHorse(), -1);
}

TEST_F(Store, TheStoreVideoSetsItsPendingKeyThenAsksBehindTheGate) {
    open();
    store->watchvideomain();
    EXPECT_EQ(w->settings().getInt("watchvideomain"), 1);
    EXPECT_EQ(testing_support::adRequests(*scene.ads).back(), "ShowZeltaRewardVideoAd");

    // This inner gate is destroyed before the fixture's, so the flags unwind in order: first back
    // to open, then to their values before the test.
    AdsGate closed{false};
    // Cleared so that the 1 seen afterwards can come only from the second call, which sets the key
    // even though no request follows.
    w->settings().setInt("watchvideomain", 0);
    const size_t before = testing_support::adRequests(*scene.ads).size();
    store->watchvideomain();
    EXPECT_EQ(w->settings().getInt("watchvideomain"), 1);
    EXPECT_EQ(testing_support::adRequests(*scene.ads).size(), before);
}

TEST_F(Store, TheWalletAddsCoinsAndTheStoreTextCatchesUpLater) {
    open(300);
    // The wallet writes 300 + 200 = 500 to the settings and to its own text; the store's text
    // keeps 300 until updatecash() reads the balance again.
    scene.shop->Add_Coins(200);
    EXPECT_EQ(w->settings().getInt("Total_Cash"), 500);
    EXPECT_EQ(scene.walletCash->text, "500");
    EXPECT_EQ(scene.storeCash->text, "300");
    store->updatecash();
    EXPECT_EQ(scene.storeCash->text, "500");
    EXPECT_EQ(game::ShopManager::instance.get(), scene.shop);
}

TEST_F(Store, TheWalletSaturatesAtTheLargestBalance) {
    // Adding 200 to a balance 100 below the limit would overflow by 100. The balance stops at the
    // limit instead, and the one log line is the only trace of the lost coins.
    open(std::numeric_limits<int>::max() - 100);
    engine::LogCapture log;
    scene.shop->Add_Coins(200);
    EXPECT_EQ(w->settings().getInt("Total_Cash"), std::numeric_limits<int>::max());
    EXPECT_EQ(log.lines().size(), 1u);
}

}  // namespace
