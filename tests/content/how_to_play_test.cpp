// How to play: the first race of a new store shows it over the start until the tap, once; the settings
// screen holds the same panel, shown and hidden with its canvas.
#include <gtest/gtest.h>

#include "game/menus/MenuManager.hpp"
#include "game/race/StartRace.hpp"
#include "tests/content/real_scene.hpp"

namespace {

using testing_support::RealScene;

TEST(HowToPlay, TheFirstRaceOfANewStoreShowsItUntilTheTapAndNeverAgain) {
    RealScene race(content::kRaceScene);
    EXPECT_TRUE(race.shown("FirstRaceHelp"));
    const game::StartRace& start = *game::StartRace::instance;
    // The wait is bounded to 600 frames. If Race_Button never becomes active, the loop simply ends
    // and the click below fails the test instead of hanging it.
    for (int frame = 0; frame < 60 * 10 && !start.Race_Button->activeInHierarchy(); ++frame) {
        race.w.frames(1);
        ASSERT_TRUE(race.shown("FirstRaceHelp")) << "gone before the tap";
    }
    ASSERT_TRUE(race.click("Race_Button"));
    race.w.frames(2);
    EXPECT_FALSE(race.shown("FirstRaceHelp"));
    EXPECT_EQ(race.world().settings().getInt("HowToPlayShown"), 1);

    // The scene is loaded again into the same world, so the settings still hold HowToPlayShown = 1
    // from the first race. That stored value must keep the panel hidden.
    race.world().loadSceneNow(content::kRaceScene);  // the next race
    race.w.frames(1);
    EXPECT_FALSE(race.shown("FirstRaceHelp"));
}

TEST(HowToPlay, TheSettingsScreenTellsTheSameForTouchAndKeysInsideItsCanvas) {
    RealScene menu(content::kMenuScene, [](engine::World& w) { w.settings().setInt("splash", 1); });
    game::MenuManager& screens = *menu.world().findObjectOfType<game::MenuManager>();
    screens.Enable_SettingCanvas();
    menu.w.frames(1);
    // This pointer is kept across the switch back to the menu, so the last check asks the same
    // text object whether it is still shown.
    const engine::Text* first = menu.component<engine::Text>("HowToPlay Line 1");
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->shown());
    std::string told;
    // The three lines are joined with spaces, so a word may stand on any of them. The search is
    // case-sensitive: "Tap" and "SPRINT" must appear exactly so.
    for (int n = 1; n <= 3; ++n) told += menu.text("HowToPlay Line " + std::to_string(n)) + " ";
    for (const char* word : {"Tap", "green", "Space", "joystick", "arrow keys", "SPRINT", "Shift"})
        EXPECT_NE(told.find(word), std::string::npos) << word;
    screens.Enable_MenuCanvas();
    menu.w.frames(1);
    EXPECT_FALSE(first->shown()) << "it leaves with the settings canvas";
}

}  // namespace

namespace {

TEST(GhostSwitch, TheSettingsScreenTurnsTheGhostOffAndOnAndSaysWhich) {
    RealScene menu(content::kMenuScene, [](engine::World& w) { w.settings().setInt("splash", 1); });
    menu.world().findObjectOfType<game::MenuManager>()->Enable_SettingCanvas();
    menu.w.frames(1);
    engine::SettingsStore& store = menu.world().settings();
    EXPECT_FALSE(store.hasKey("GhostRides"));
    EXPECT_EQ(menu.text("Ghost Switch Label"), "Ghost: On") << "on until the player turns it off";
    ASSERT_TRUE(menu.click("Ghost Switch"));
    EXPECT_EQ(menu.text("Ghost Switch Label"), "Ghost: Off");
    // The default of -1 tells a stored 0 from a missing key. With a default of 0, this would pass
    // even if the click had saved nothing.
    EXPECT_EQ(store.getInt("GhostRides", -1), 0);
    ASSERT_TRUE(menu.click("Ghost Switch"));
    EXPECT_EQ(menu.text("Ghost Switch Label"), "Ghost: On");
    EXPECT_EQ(store.getInt("GhostRides", -1), 1);
}

}  // namespace
