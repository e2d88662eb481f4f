// Every button of every scene reaches the operation it is for: a table per scene names each button,
// how it is brought on screen, and what pressing it must do (the screen it shows, the key it writes,
// the scene it loads), run through the real scene with real frames. A button the table does not name
// fails the test, so a new button comes with its row.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "content/tables.hpp"
#include "engine/settings_store.hpp"
#include "game/menus/MenuManager.hpp"
#include "game/menus/Store_Manager.hpp"
#include "game/race/LevelManager.hpp"
#include "game/race/StartRace.hpp"
#include "game/scene_names.hpp"
#include "game/state/saved_keys.hpp"
#include "packages/animal_controller/HorseLocomotion.hpp"
#include "tests/support/game_scenes.hpp"

namespace {

using testing_support::GameScenes;
namespace names = game::names;
using Step = std::function<void(GameScenes&)>;

// Tests buttons through tables: each row puts a button on screen, presses it and checks the
// effect. Rows are put together from small functions that return a Step, a callable run later on
// whichever game is current, so one Step can serve many rows. runTable gives each row a game of
// its own and, at the end, compares the row names with the buttons the scene really holds. Stages
// are built up by chaining, as in opening the modes, choosing one and then pressing select. An
// empty `before` is allowed, while `expect` must be callable.
struct Press {
    std::string button;
    Step before;  // brings the button on screen (and sets the stage for the check)
    Step expect;  // after the press and a few frames
};

// The fallback of -1 stands for a key that was never written, which keeps it apart from a stored
// 0.
int key(GameScenes& game, const std::string& name) {
    return game.w->settings().getInt(name, -1);
}

// Checks: one screen shown in place of another; a key's value; a scene loaded a second after.
Step shows(std::string screen, std::string instead) {
    return [screen, instead](GameScenes& game) {
        EXPECT_TRUE(game.shown(screen)) << screen << " is not shown";
        if (!instead.empty()) {
            EXPECT_FALSE(game.shown(instead)) << instead << " is still shown";
        }
    };
}
Step writes(std::string name, int value) {
    return [name, value](GameScenes& game) { EXPECT_EQ(key(game, name), value) << name; };
}
// Judged by the log line the request leaves.
Step opens(std::string address) {
    return [address](GameScenes& game) { EXPECT_TRUE(game.log.contains("open url: " + address)); };
}
Step loads(int scene) {
    return [scene](GameScenes& game) {
        // Lets slightly more than the one second of delay pass, so that the load has happened when
        // the scene index is read.
        game.w.seconds(1.1);
        EXPECT_EQ(game.w->activeSceneIndex(), scene);
    };
}
// Runs a before b, and the order matters for checks that move time on: a loading screen has to be
// seen before loads() lets the next scene replace it.
Step both(Step a, Step b) {
    return [a, b](GameScenes& game) {
        a(game);
        b(game);
    };
}

// Every button the loaded scene holds, shown or not.
std::set<std::string> buttonsOf(GameScenes& game) {
    std::set<std::string> found;
    for (const auto& o : game.w->objects())
        if (o->getComponent<engine::Button>()) found.insert(o->name());
    return found;
}

// Runs each row in a fresh scene made by `open`; then checks that the rows name every button.
void runTable(const std::vector<Press>& table, const Step& open) {
    std::set<std::string> named;
    for (const Press& row : table) {
        // Adds the button's name to every failure reported while this row runs, including those
        // from inside the Steps.
        SCOPED_TRACE("button \"" + row.button + "\"");
        named.insert(row.button);
        // A new game for each row, so that keys, screens and scenes left by one press cannot help
        // or spoil the next.
        GameScenes game;
        open(game);
        if (row.before) row.before(game);
        ASSERT_TRUE(game.press(row.button)) << "the button does not take the press";
        // Gives the press time to take effect before the result is read.
        game.w.frames(2);
        row.expect(game);
    }
    // The names are compared in a game with no press made, so `open` alone has to bring the scene
    // to the point where it holds the buttons to be covered. Hidden ones count too.
    GameScenes game;
    open(game);
    for (const std::string& button : buttonsOf(game))
        EXPECT_TRUE(named.count(button)) << button << " has no row";
}

// --- the consent scene -----------------------------------------------------------------------------

TEST(Buttons, TheConsentQuestionsButtonsStartTheMenuLoad) {
    const Step asked = [](GameScenes& game) { game.w.seconds(5.1); };  // the question comes after 5 s
    const std::vector<Press> table{
        {names::kAgree, asked, both(writes(game::keys::privacy.name, 1), shows(names::kLoadingPanel, ""))},
        {names::kClose, asked, both(writes(game::keys::privacy.name, -1), shows(names::kLoadingPanel, ""))},
    };
    runTable(table, [](GameScenes& game) {
        game.load(content::kConsentScene);
        game.w.frames(1);
    });
}

// --- the menu scene --------------------------------------------------------------------------------

game::MenuManager& menu(GameScenes& game) {
    return game.component<game::MenuManager>("MenuManager");
}
// Calls the manager's method directly, so a row can start on any screen without depending on the
// buttons that normally lead there.
Step on(void (game::MenuManager::*screen)()) {
    return [screen](GameScenes& game) { (menu(game).*screen)(); };
}
// Adds one press and one frame to a stage, so calls can be nested to walk through several screens.
// An empty `a` starts from the scene as it was opened. The ASSERT leaves only this Step; the row
// itself goes on.
Step then(Step a, std::string button) {
    return [a, button](GameScenes& game) {
        if (a) a(game);
        ASSERT_TRUE(game.press(button)) << button;
        game.w.frames(1);
    };
}

TEST(Buttons, EveryMenuButtonReachesItsOperation) {
    using M = game::MenuManager;
    const Step main = on(&M::Enable_MenuCanvas);
    const Step settings = on(&M::Enable_SettingCanvas);
    const Step modes = on(&M::Enable_ModePanel);
    // Three steps deep: open the modes, press the first mode, then confirm it. The level rows
    // therefore all play in mode 0, which is why their key ends in 0.
    const Step levels = then(then(modes, names::modeButton(1)), names::kSelectModeButton);
    const Step store = then(on(&M::Enable_HorseSelectionCanvas), "Open Store");
    const Step secondHorse = then(store, "Right");
    const Step rich = [](GameScenes& game) { game.w->settings().setInt("Total_Cash", 100000); };
    // The money is there before the store is opened, so the second horse is shown to a player who
    // can pay for it.
    const Step richSecondHorse = [=](GameScenes& game) {
        rich(game);
        secondHorse(game);
    };
    // Switches the error canvas on by hand, so the row tests its OK button without needing a
    // purchase that fails.
    const Step error = [=](GameScenes& game) {
        secondHorse(game);
        game.component<engine::Canvas>(names::kErrorCanvas).setEnabled(true);
    };
    const std::string secondName(game::kStoreHorses[1].name);

    // Rows that need another button first go through then(): a mute button is pressed after its
    // unmute twin, which swaps the stored 0 back to 1. The second horse has index 1, so buying it
    // writes Store_Object1 and starting with it stores 1 as the selected horse.
    std::vector<Press> table{
        {names::kPlay, main, shows(names::kModeCanvas, names::kMenuCanvas)},
        {"Horses", main, shows(names::kHorseSelectionCanvas, names::kMenuCanvas)},
        {"Settings", main, shows(names::kSettingCanvas, names::kMenuCanvas)},
        {"RateUs", main, shows(names::kRateusCanvas, names::kMenuCanvas)},
        {"Privacy", main, shows(names::kPrivacyCanvas, names::kMenuCanvas)},
        {"MoreGames", main, opens("https://example.com/horserace/more")},
        {"Exit", main, shows(names::kExitCanvas, names::kMenuCanvas)},
        {names::kPopUpOk, on(&M::Enable_PopUpCanvas), shows(names::kMenuCanvas, names::kPopUpCanvas)},

        {"Settings Back", settings, shows(names::kMenuCanvas, names::kSettingCanvas)},
        {"BtnUnmute_Music", settings, writes(game::keys::Music_Button.name, 0)},
        {"BtnMute_Music", then(settings, "BtnUnmute_Music"), writes(game::keys::Music_Button.name, 1)},
        {"BtnUnmute_Sound", settings, writes(game::keys::Sound_Button.name, 0)},
        {"BtnMute_Sound", then(settings, "BtnUnmute_Sound"), writes(game::keys::Sound_Button.name, 1)},
        {"Ghost Switch", settings, writes(game::keys::GhostRides.name, 0)},

        {names::kSelectModeButton, then(modes, names::modeButton(1)),
         shows(names::kLevelSelectionCanvas, names::kModeCanvas)},
        {"Unlock_All_ModesBtn", modes, writes(game::keys::UnlockMode.name, content::kModes - 1)},
        {"Mode Back", modes, shows(names::kMenuCanvas, names::kModeCanvas)},
        {names::kSelectButton, then(levels, names::levelButton(1)),
         both(shows(names::kLoadingCanvas, names::kLevelSelectionCanvas), loads(content::kRaceScene))},
        {"Level Back", levels, shows(names::kModeCanvas, names::kLevelSelectionCanvas)},

        {"Open Store", on(&M::Enable_HorseSelectionCanvas),
         shows(names::kStoreCanvas, names::kHorseSelectionCanvas)},
        {"Horses Back", on(&M::Enable_HorseSelectionCanvas),
         shows(names::kMenuCanvas, names::kHorseSelectionCanvas)},
        {"Right", store,
         [=](GameScenes& game) { EXPECT_EQ(game.component<engine::Text>("Horse_Name").text, secondName); }},
        {"Left", secondHorse,
         [](GameScenes& game) {
             EXPECT_EQ(game.component<engine::Text>("Horse_Name").text, game::kStoreHorses[0].name);
         }},
        {"Purchase_Button", richSecondHorse, writes("Store_Object1", 1)},
        {"Start_Button", then(richSecondHorse, "Purchase_Button"),
         writes(game::keys::StoreObject_Selected.name, 1)},
        {"Free Coins", store, writes(game::keys::watchvideomain.name, 1)},
        {"Store Back", store, shows(names::kMenuCanvas, names::kStoreCanvas)},
        {"Error OK", error, [](GameScenes& game) { EXPECT_FALSE(game.shown(names::kErrorCanvas)); }},

        {"Exit Yes", on(&M::Enable_ExitCanvas),
         [](GameScenes& game) { EXPECT_TRUE(game.w->app().quitRequested()); }},
        {"Exit No", on(&M::Enable_ExitCanvas), shows(names::kMenuCanvas, names::kExitCanvas)},
        {"Privacy Policy", on(&M::Enable_PrivacyCanvas), opens("https://example.com/horserace/privacy")},
        {"Privacy Back", on(&M::Enable_PrivacyCanvas), shows(names::kMenuCanvas, names::kPrivacyCanvas)},
        {"Rate Now", on(&M::Enable_RateUSCanvas), opens("https://example.com/horserace/rate")},
        {"Rate Later", on(&M::Enable_RateUSCanvas), shows(names::kMenuCanvas, names::kRateusCanvas)},
    };
    // Button names count from 1 and the stored mode from 0, so the button for m = 1 writes 0. All
    // modes are unlocked first, because the scene is opened with the last one still locked.
    for (int m = 1; m <= content::kModes; ++m)
        table.push_back(
            {names::modeButton(m), then(modes, "Unlock_All_ModesBtn"),
             both(writes(game::keys::CurrentMode.name, m - 1), shows(names::kSelectModeButton, ""))});
    // Same shift by one: level button 1 writes 0 to CurrentLevel0. As an unwritten key reads -1,
    // that 0 proves that the press wrote it.
    for (int l = 1; l <= content::kLevels; ++l)
        table.push_back({names::levelButton(l), levels,
                         both(writes("CurrentLevel0", l - 1), shows(names::kSelectButton, ""))});

    runTable(table, [](GameScenes& game) {
        // The keys are set before the load, so the scene finds them when it starts. The value
        // kLevels - 1 opens every level of mode 0, which the level rows need.
        game.w->settings().setInt(game::composedKey(game::keys::UnlockLevel, 0), content::kLevels - 1);
        game.w->settings().setInt(game::keys::UnlockMode.name,
                                  content::kModes - 2);  // the unlock button shows
        game.load(content::kMenuScene);
        game.w.frames(1);
    });
}

// --- the race scene --------------------------------------------------------------------------------

Step screen(const char* canvas) {
    // Shows a result screen directly, so its buttons can be tested without riding a race to its
    // end.
    return [canvas](GameScenes& game) { game.component<engine::Canvas>(canvas).setEnabled(true); };
}
// The same race loaded again, or the menu, with the level key as it is.
Step reloads(int scene, int level) {
    // The loading canvas is checked first, before time moves on and the scene goes away.
    return [scene, level](GameScenes& game) {
        EXPECT_TRUE(game.shown(names::kRaceLoadingCanvas));
        // Restarting the race gives the same scene index as before, so the index alone could not
        // show a reload. The Ref turns empty when its object is destroyed, which proves that the
        // old scene is gone.
        engine::Ref<game::LevelManager> before = &game.component<game::LevelManager>("LevelManager");
        loads(scene)(game);
        EXPECT_FALSE(before) << "the scene was not loaded again";
        EXPECT_EQ(key(game, "CurrentLevel0"), level);
    };
}

TEST(Buttons, EveryRaceButtonReachesItsOperation) {
    // The nullptr becomes an empty Step, which then() skips: Pause is pressed straight after the
    // scene has opened.
    const Step paused = then(nullptr, "Pause");
    const Step countedDown = [](GameScenes& game) {
        auto& start = game.component<game::StartRace>("StartRace");
        // Waits frame by frame, at most 600 frames, until the button is active. If it never is,
        // the loop just ends and the press that follows reports the failure.
        for (int frame = 0; frame < 60 * 10 && !start.Race_Button->activeInHierarchy(); ++frame)
            game.w.frames(1);
    };
    // The sprint button carries the name of its horse, and the first horse is the one this table's
    // races are opened with.
    const std::string sprint = std::string("Sprint ") + std::string(game::kStoreHorses[0].name);
    // The sprint button takes no input until some time after the race is started, so this presses
    // Race_Button and then waits up to 300 frames for it.
    const Step released = [=](GameScenes& game) {
        then(countedDown, "Race_Button")(game);
        auto& button = game.component<engine::Button>(sprint);
        for (int frame = 0; frame < 60 * 5 && !button.acceptsInput(); ++frame) game.w.frames(1);
    };

    // Each race starts at level 0, so restart and home must leave CurrentLevel0 at 0 and only the
    // next-level button moves it to 1. Pausing is also checked by the world's time scale, which
    // goes to 0 and back to 1 on Resume.
    const std::vector<Press> table{
        {"Race_Button", countedDown,
         [](GameScenes& game) { EXPECT_TRUE(game.component<game::StartRace>("StartRace").startTimer); }},
        {sprint, released,
         [](GameScenes& game) {
             game.w.frames(1);
             auto& levels = game.component<game::LevelManager>("LevelManager");
             EXPECT_TRUE(levels.Horse.at(0)->getComponent<packages::HorseLocomotion>()->sprinting());
         }},
        {"Pause", nullptr,
         both(shows(names::kGamePauseCanvas, ""),
              [](GameScenes& game) { EXPECT_EQ(game.w->timeScale(), 0.0f); })},
        {"Resume", paused,
         [](GameScenes& game) {
             EXPECT_FALSE(game.shown(names::kGamePauseCanvas));
             EXPECT_EQ(game.w->timeScale(), 1.0f);
         }},
        {"Pause Restart", paused, reloads(content::kRaceScene, 0)},
        {"Pause Home", paused, reloads(content::kMenuScene, 0)},
        {"BtnUnmute_Music", paused, writes(game::keys::Music_Button.name, 0)},
        {"BtnMute_Music", then(paused, "BtnUnmute_Music"), writes(game::keys::Music_Button.name, 1)},
        {"BtnUnmute_Sound", paused, writes(game::keys::Sound_Button.name, 0)},
        {"BtnMute_Sound", then(paused, "BtnUnmute_Sound"), writes(game::keys::Sound_Button.name, 1)},
        {names::kNextLevel, screen(names::kGameWinCanvas), reloads(content::kRaceScene, 1)},
        {"Win Restart", screen(names::kGameWinCanvas), reloads(content::kRaceScene, 0)},
        {"Win Home", screen(names::kGameWinCanvas), reloads(content::kMenuScene, 0)},
        {"Skip Level", screen(names::kGameLooseCanvas), writes(game::keys::skipvideo.name, 1)},
        {names::kLossRestart, screen(names::kGameLooseCanvas), reloads(content::kRaceScene, 0)},
        {"Loss Home", screen(names::kGameLooseCanvas), reloads(content::kMenuScene, 0)},
    };
    runTable(table, [](GameScenes& game) {
        // The choice is made before the load, because the scene picks its horse and level from it
        // while starting.
        game.chooseRace(0, 0, 0);
        game.load(content::kRaceScene);
        game.w.frames(1);  // the candidates not chosen, and their sprint buttons, are gone
    });
}

}  // namespace
