// The menu's screens: the first entry's pop-up, each screen's elements and ads, starting a race, leaving.
#include "game/menus/MenuManager.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "engine/log.hpp"
#include "game/state/saved_keys.hpp"
#include "tests/game/menus/menu_scene_fixture.hpp"
#include "tests/support/ad_request_log.hpp"
#include "tests/support/test_world.hpp"

using namespace menus_testing;
using testing_support::TestWorld;

namespace {

using Names = std::set<std::string>;
using Requests = std::vector<std::string>;

// Tests call enter() before they use scene, which is empty until then. The gate is open by
// default, so ad calls reach the recorder unless a test closes it.
struct Menu : ::testing::Test {
    TestWorld w;
    AdsGate gate{true};
    MenuScene scene;

    // A splash of 0 stands for the first entry of a run and 1 for a later one. The key is written
    // before the scene is built because the menu reads it on entry, and one frame is run so that
    // the start-up is over before a test looks.
    void enter(int splash = 1, MenuSceneOptions options = {}) {
        placeholderBuildList(*w);
        w->settings().setInt("splash", splash);
        scene = buildMenuScene(*w, options);
        w.frames(1);
    }
    // Names go into a set, so the order of elements does not matter, while a comparison with the
    // full expected set catches an element left on as well as one missing. Horse models are listed
    // by index, as "horse 3".
    Names shown() const {
        Names names;
        for (const auto& e : scene.elements)
            if (e.shown()) names.insert(e.name);
        for (size_t i = 0; i < scene.menuHorses.size(); ++i)
            if (scene.menuHorses[i]->activeSelf()) names.insert("horse " + std::to_string(i));
        return names;
    }
    // Takes the requests after the first `from`. A test notes the size before it acts, so the
    // HideLargeBanner made on entry does not count towards the screen under test.
    Requests requestsSince(size_t from) const {
        const auto& all = testing_support::adRequests(*scene.ads);
        return Requests(all.begin() + static_cast<long>(from), all.end());
    }
};

// On this path the coins view stays hidden, unlike on a later entry. Entry itself turns the stored
// 0 into 1, which is what sends the next entry past the pop-up.
TEST_F(Menu, FirstEntryOfARunShowsThePopUpOverTheMainMenuAndWritesSplash) {
    enter(0);
    EXPECT_EQ(shown(), (Names{"MenuCanvas", "PopUpCanvas", "LiveMenu", "horse 0"}));
    EXPECT_EQ(w->settings().getInt("splash"), 1);
    EXPECT_EQ(testing_support::adRequests(*scene.ads), (Requests{"HideLargeBanner"}));
    EXPECT_EQ(w->timeScale(), 1.0f);
}

TEST_F(Menu, LaterEntryGoesStraightToTheMainMenuWithTimeAndAudioRunning) {
    w->setTimeScale(0.0f);  // as the race's pause screen leaves them
    w->audio().setPaused(true);
    enter(1);
    EXPECT_EQ(shown(), (Names{"MenuCanvas", "LiveMenu", "horse 0", "CoinsViewCanvas"}));
    EXPECT_EQ(w->settings().getInt("splash"), 1);
    EXPECT_EQ(w->timeScale(), 1.0f);
    EXPECT_FALSE(w->audio().paused());
    EXPECT_EQ(w->app().sleepTimeout(), -1);
    EXPECT_EQ(testing_support::adRequests(*scene.ads),
              (Requests{"HideLargeBanner"}));  // once: not also the main menu's call
}

// Every screen operation: exactly its elements, and its ad calls in order behind the gate.
struct ScreenCase {
    // The name only labels a failure; op is the member function that is run. Shown elements are
    // compared as a set, but ads is a vector, so the order of the calls counts: the exit screen
    // asks for the sequence before the banner, the loading screen after it.
    const char* operation;
    void (game::MenuManager::*op)();
    Names shown;
    Requests ads;
};

const ScreenCase kScreens[] = {
    {"Enable_MenuCanvas",
     &game::MenuManager::Enable_MenuCanvas,
     {"MenuCanvas", "LiveMenu", "horse 0", "CoinsViewCanvas"},
     {"HideLargeBanner"}},
    {"Enable_PopUpCanvas",
     &game::MenuManager::Enable_PopUpCanvas,
     {"MenuCanvas", "PopUpCanvas", "LiveMenu", "horse 0"},
     {}},
    {"Enable_RateUSCanvas",
     &game::MenuManager::Enable_RateUSCanvas,
     {"RateusCanvas", "LiveMenu", "horse 0"},
     {}},
    {"Enable_HorseSelectionCanvas",
     &game::MenuManager::Enable_HorseSelectionCanvas,
     {"HorseSelectionCanvas", "LiveMenu", "CoinsViewCanvas"},
     {}},
    {"Enable_LevelSelectionCanvas",
     &game::MenuManager::Enable_LevelSelectionCanvas,
     {"LevelSelectionCanvas", "CoinsViewCanvas"},
     {}},
    {"Enable_ModePanel", &game::MenuManager::Enable_ModePanel, {"ModeCanvas", "CoinsViewCanvas"}, {}},
    {"Enable_StoreCanvas", &game::MenuManager::Enable_StoreCanvas, {"StoreCanvas", "CoinsViewCanvas"}, {}},
    {"Enable_SettingCanvas",
     &game::MenuManager::Enable_SettingCanvas,
     {"SettingCanvas"},
     {"ShowSequence(0)", "ShowLargeBanner"}},
    {"Enable_ExitCanvas",
     &game::MenuManager::Enable_ExitCanvas,
     {"ExitCanvas"},
     {"ShowSequence(0)", "initializeAdmobLargeBanner", "ShowLargeBanner"}},
    {"Enable_PrivacyCanvas",
     &game::MenuManager::Enable_PrivacyCanvas,
     {"PrivacyCanvas"},
     {"HideLargeBanner"}},
    {"Enable_LoadingCanvas",
     &game::MenuManager::Enable_LoadingCanvas,
     {"LoadingCanvas"},
     {"initializeAdmobLargeBanner", "ShowLargeBanner", "ShowSequence(0)"}},
};

TEST_F(Menu, EveryScreenShowsExactlyItsElementsAndMakesItsAdCalls) {
    enter();
    for (const ScreenCase& c : kScreens) {
        SCOPED_TRACE(c.operation);
        for (const auto& e : scene.elements) e.setShown(true);  // so that every hide shows
        const size_t before = testing_support::adRequests(*scene.ads).size();
        std::invoke(c.op, *scene.menu);
        EXPECT_EQ(shown(), c.shown);
        EXPECT_EQ(requestsSince(before), c.ads);
    }
}

// The gate is closed before enter(), so the calls made on entry are held back too. That is why the
// whole request list must be empty here, not just the part after some point. closeeverything() is
// added because it asks for an ad without being one of the screens.
TEST_F(Menu, WithoutTheGateNoScreenAsksForAnAd) {
    AdsGate closed{false};
    enter();
    for (const ScreenCase& c : kScreens) std::invoke(c.op, *scene.menu);
    scene.menu->closeeverything();
    EXPECT_TRUE(testing_support::adRequests(*scene.ads).empty());
}

// The settings screen is a useful choice because it makes two ad calls when an orchestrator
// exists; with none, it must still finish its change of elements.
TEST_F(Menu, WithoutAnOrchestratorScreensStillChange) {
    enter(1, {.withAds = false});
    scene.menu->Enable_SettingCanvas();
    EXPECT_EQ(shown(), (Names{"SettingCanvas"}));
}

// This call asks for sequence 1, where the screens in the table that ask for a sequence use 0. The
// names are taken before and after, so that a change of any element would show.
TEST_F(Menu, CloseEverythingChangesNoScreenAndAsksForSequenceOne) {
    enter();
    const Names before = shown();
    const size_t requests = testing_support::adRequests(*scene.ads).size();
    scene.menu->closeeverything();
    EXPECT_EQ(shown(), before);
    EXPECT_EQ(requestsSince(requests), (Requests{"ShowSequence(1)"}));
}

// Horse 0 goes off because it is the selected one; horse 3 was switched on by hand and stays.
// Panel_Activity therefore clears only the model of the current selection, and a model shown for
// an earlier selection would be left standing.
TEST_F(Menu, PanelActivityWithAllFlagsFalseHidesEverythingButUntouchedHorses) {
    enter();
    scene.menuHorses[3]->setActive(true);  // not the selected horse: left as it is
    scene.menu->Panel_Activity(false, false, false, false, false, false, false, false, false, false, false,
                               false, false, false, false);
    EXPECT_EQ(shown(), (Names{"horse 3"}));
}

TEST_F(Menu, TheMainMenuShowsTheHorseSelectedInTheStore) {
    enter();
    // The order matters: the menu is left while horse 0 is still selected, then the selection
    // moves to 3, then the menu is opened again. Changing the selection first would leave horse 0
    // on beside horse 3.
    scene.menu->Enable_StoreCanvas();  // hides the model of horse 0 before the selection changes
    scene.store->count = 3;
    scene.store->Set_VAlue();
    scene.menu->Enable_MenuCanvas();
    EXPECT_FALSE(scene.menuHorses[0]->activeSelf());
    EXPECT_TRUE(scene.menuHorses[3]->activeSelf());
}

TEST_F(Menu, ASelectionOutsideTheStoreShowsHorseZeroAndIsLoggedOnce) {
    // The bad value has to be stored before enter(), since the entry already reads it, and the
    // capture starts before that as well. Horse 0 then stands in for both showing and hiding, so
    // the fallback model does not stay on when the store screen opens.
    w->settings().setInt("StoreObject_Selected", 6);
    engine::LogCapture log;
    enter();
    EXPECT_TRUE(scene.menuHorses[0]->activeSelf());
    scene.menu->Enable_StoreCanvas();
    EXPECT_FALSE(scene.menuHorses[0]->activeSelf());
    scene.menu->Enable_MenuCanvas();
    EXPECT_TRUE(scene.menuHorses[0]->activeSelf());
    // Entry, the store screen and the return to the menu each need the selection, yet the three
    // together may add only one line.
    int lines = 0;
    for (const auto& line : log.lines())
        lines += line.find("MenuManager: stored StoreObject_Selected = 6") != std::string::npos;
    EXPECT_EQ(lines, 1);                                         // for every screen change that reads it
    EXPECT_EQ(w->settings().getInt("StoreObject_Selected"), 6);  // nothing is overwritten
}

TEST_F(Menu, TheLoadingScreenLoadsTheRaceOneSecondLater) {
    enter();
    engine::LogCapture log;
    scene.menu->Enable_LoadingCanvas();
    // The two waits bracket the delay: at 0.95 s the menu must still be there and nothing logged,
    // and at about 1.05 s the race scene must have replaced it.
    w.seconds(0.95);
    EXPECT_NE(w->find("MenuManager"), nullptr);
    EXPECT_FALSE(log.contains("Enable Loading"));
    w.seconds(0.1);
    EXPECT_TRUE(log.contains("Enable Loading"));
    EXPECT_EQ(w->activeSceneIndex(), 2);
    EXPECT_NE(w->find("race scene"), nullptr);
    EXPECT_EQ(w->find("MenuManager"), nullptr);
    EXPECT_NE(w->find("AdsManager"), nullptr);  // the orchestrator outlives the menu
}

TEST_F(Menu, ExitGameClearsSplashAndQuits) {
    enter();
    scene.menu->ExitGame();
    // The default of -1 tells a stored 0 from a missing key. With 0 stored, the next entry counts
    // as the first of a run and shows the pop-up again.
    EXPECT_EQ(w->settings().getInt("splash", -1), 0);
    EXPECT_TRUE(w->app().quitRequested());
}

TEST_F(Menu, LinksOpenOnlyWebAddresses) {
    enter();
    engine::LogCapture log;
    scene.menu->Link_Function("https://example.com/privacy");
    EXPECT_TRUE(log.contains("open url: https://example.com/privacy"));
    // Cleared so that the "open url" line of the accepted address cannot be taken for one from the
    // refused address.
    log.clear();
    scene.menu->Link_Function("file:///etc/passwd");
    EXPECT_FALSE(log.contains("open url"));
    EXPECT_TRUE(log.contains("refusing"));
}

TEST_F(Menu, InstanceIsTheFirstMenuManagerUntilItsSceneIsGone) {
    enter();
    EXPECT_EQ(game::MenuManager::instance.get(), scene.menu);
    // Adds one more manager, on an object of its own, beside those already in the world.
    auto another = [&] {
        game::MenuManager* m = nullptr;
        w->build([&](engine::World& world) {
            m = &world.createObject("another").addComponent<game::MenuManager>();
        });
        return m;
    };
    // A second manager does not take over while the first one lives.
    another();
    EXPECT_EQ(game::MenuManager::instance.get(), scene.menu);
    w->destroy(scene.menu->object());
    w.frames(1);
    // Once the first manager is destroyed and a frame has run, the next one created becomes the
    // instance. The second manager, though still there, does not move up.
    game::MenuManager* third = another();
    EXPECT_EQ(game::MenuManager::instance.get(), third);
}

}  // namespace
