// A shown dialog or screen takes every click inside the screen: the real scenes' pop-ups, the loading
// panel over the answered consent question, and the not-enough-coins dialog over the store.
#include <gtest/gtest.h>

#include "game/menus/MenuManager.hpp"
#include "game/state/saved_keys.hpp"
#include "tests/content/real_scene.hpp"

namespace {

using testing_support::RealScene;

TEST(Dialogs, TheWelcomePopUpTakesAClickMeantForTheSettingsBehindIt) {
    RealScene menu(content::kMenuScene);  // a first run: the menu greets with its pop-up
    ASSERT_TRUE(menu.shown("PopUpCanvas"));
    ASSERT_TRUE(menu.shown("MenuCanvas"));
    EXPECT_FALSE(menu.click("Settings"));
    EXPECT_FALSE(menu.shown("SettingCanvas"));
    EXPECT_TRUE(menu.click("PopUp OK"));
    EXPECT_FALSE(menu.shown("PopUpCanvas"));
    EXPECT_TRUE(menu.click("Settings"));
    EXPECT_TRUE(menu.shown("SettingCanvas"));
}

TEST(Dialogs, OnceTheConsentIsAnsweredTheLoadingPanelCoversTheQuestion) {
    RealScene consent(content::kConsentScene);
    consent.w.seconds(5.5);  // the loading panel first, then the question
    ASSERT_TRUE(consent.shown("PrivacyPanel"));
    ASSERT_TRUE(consent.click("Agree"));
    ASSERT_TRUE(consent.shown("PrivacyPanel"));  // kept shown, as the consent scene does
    ASSERT_TRUE(consent.shown("loadingPanel"));
    EXPECT_FALSE(consent.click("Agree"));
    EXPECT_FALSE(consent.click("Close"));
    // Drawn above the question: a screen of its own, at a higher sort order, with a backdrop.
    const auto* loading = consent.component<engine::Canvas>("loadingPanel");
    ASSERT_TRUE(loading);
    EXPECT_TRUE(loading->coversBelow);
    EXPECT_GT(loading->sortOrder, consent.component<engine::Canvas>("ConsentCanvas")->sortOrder);
}

TEST(Dialogs, NotEnoughCoinsCoversTheStoreUntilItsOk) {
    RealScene menu(content::kMenuScene, [](engine::World& w) { w.settings().setInt("splash", 1); });
    game::MenuManager::instance->Enable_StoreCanvas();
    ASSERT_TRUE(menu.click("Right"));
    ASSERT_TRUE(menu.click("Purchase_Button"));  // no coins
    ASSERT_TRUE(menu.shown("Error"));
    EXPECT_FALSE(menu.click("Left"));
    EXPECT_FALSE(menu.click("Store Back"));
    EXPECT_TRUE(menu.click("Error OK"));
    EXPECT_TRUE(menu.click("Left"));
}

}  // namespace
