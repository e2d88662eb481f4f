// The store answers the player: the wallet's balance from the start and after every purchase and reward,
// a message for a purchase, a selection and a reward, the coins missing, the badge on the horse that
// races, and the "Your Horse" screen's own picture of it.
#include <gtest/gtest.h>

#include "game/menus/MenuManager.hpp"
#include "game/menus/ShopManager.hpp"
#include "tests/content/real_scene.hpp"

namespace {

using testing_support::RealScene;

struct Store : ::testing::Test {
    RealScene menu{content::kMenuScene, [](engine::World& w) {
                       w.settings().setInt("splash", 1);
                       w.settings().setInt("Total_Cash", 6234);
                   }};

    void openStore() {
        game::MenuManager::instance->Enable_HorseSelectionCanvas();
        menu.w.frames(1);
        ASSERT_TRUE(menu.click("Open Store"));
    }
};

TEST_F(Store, TheWalletShowsTheStoredBalanceFromTheStartAndAfterAPurchaseAndAReward) {
    EXPECT_EQ(menu.text("Coins"), "6234");
    openStore();
    ASSERT_TRUE(menu.click("Right"));
    ASSERT_TRUE(menu.click("Purchase_Button"));  // Star, 5000 coins
    EXPECT_EQ(menu.text("Coins"), "1234");
    EXPECT_EQ(menu.text("Store Message"), "Star is yours!");
    EXPECT_TRUE(menu.shown("Store Message"));
    menu.w.seconds(3);
    EXPECT_FALSE(menu.shown("Store Message")) << "a message stays a moment only";

    game::ShopManager::instance->Add_Coins(200);  // what a rewarded video pays in the store
    EXPECT_EQ(menu.text("Coins"), "1434");
    EXPECT_EQ(menu.text("Store Message"), "+200 coins!");
}

TEST_F(Store, ASelectionIsSaidAndBadgedAndAShortfallSaysHowManyCoinsAreMissing) {
    openStore();
    EXPECT_TRUE(menu.shown("Selected_Badge")) << "the store opens on the horse that races";
    ASSERT_TRUE(menu.click("Right"));
    EXPECT_FALSE(menu.shown("Selected_Badge"));
    ASSERT_TRUE(menu.click("Purchase_Button"));
    ASSERT_TRUE(menu.click("Start_Button"));
    EXPECT_TRUE(menu.shown("Selected_Badge"));
    EXPECT_EQ(menu.text("Store Message"), "Star will race for you.");

    ASSERT_TRUE(menu.click("Right"));  // Lucy, 7000 coins, with 1234 left
    ASSERT_TRUE(menu.click("Purchase_Button"));
    ASSERT_TRUE(menu.shown("Error"));
    EXPECT_EQ(menu.text("Shortfall_Text"), "You need 5766 more coins.");
}

TEST_F(Store, YourHorseShowsTheSelectedHorsesOwnPicture) {
    menu.world().settings().setInt("StoreObject_Selected", 3);
    game::MenuManager::instance->Enable_HorseSelectionCanvas();
    menu.w.frames(1);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(menu.shown("Your horse " + std::to_string(i)), i == 3) << "horse " << i;
    EXPECT_EQ(menu.text("Your Horse Name"), "Rebel");
}

}  // namespace
