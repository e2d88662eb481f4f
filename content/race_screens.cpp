/*
 * Builds the canvases a player meets from the finish line onward, together with the pause and
 * loading canvases, and stores links to their parts in GameManager, LevelManager, Sound_Manager
 * and ResultSummary. Control comes back through the buttons: those made here call GameManager, and
 * all but the skip button pass dialogue_Functionality a string that names the action. Texts that
 * depend on the race start empty. raceScreens is the entry point and runs the four builders in
 * turn; the managers it is given must already exist and must outlive the buttons bound to them.
 */
#include "content/race_screens.hpp"

#include <string>

#include "content/layout/race_layout.hpp"
#include "content/sound_controls.hpp"
#include "content/tables.hpp"
#include "game/menus/Sound_Manager.hpp"
#include "game/menus/animation.hpp"
#include "game/race/BestTime.hpp"
#include "game/race/GameManager.hpp"
#include "game/race/LevelManager.hpp"
#include "game/race/ResultSummary.hpp"
#include "game/scene_names.hpp"

namespace content::race {
namespace {

using engine::Object;
using game::GameManager;
namespace at = layout;

// The finish view: the headline and the score card over the circling camera.
void finishView(Ui& ui, GameManager& gm, game::LevelManager& setup) {
    const auto& l = at::kFinish;
    engine::Canvas& extra = ui.canvas(game::names::kExtraCanvas, 2, false);
    gm.Extra_Canvas = &extra;
    ui.noWayBack(extra.object());  // the finish view plays out by itself
    // The confetti first, so that the headline is drawn over it.
    gm.Win_Particles =
        &ui.image("Win_Particles", extra.object(), l.particles, "confetti", Palette::accent()).object();
    // Both headlines use the same rectangle, so showing the two together would print one over the
    // other; the calls below start both hidden.
    gm.WinText =
        &ui.text("WinText", extra.object(), l.headline, "YOU WIN!", l.headlineSize, Palette::accent())
             .object();
    gm.LooseText =
        &ui.text("LooseText", extra.object(), l.headline, "YOU LOSE", l.headlineSize, Palette::lose())
             .object();
    gm.WinText->setActive(false);
    gm.LooseText->setActive(false);
    gm.Win_Particles->setActive(false);

    // The card has a canvas apart from the headline's, so either can be shown without the other.
    engine::Canvas& card = ui.canvas(game::names::kScoreCardCanvas, 3, false);
    gm.ScoreCard_Canvas = &card;
    ui.noWayBack(card.object());
    ui.image("ScoreCard Panel", card.object(), l.panel, "panel", Palette::panel());
    // Pointers to the separate time fields let the loop fill them by row: row 0 goes to Time1 and
    // row 4 to Time5. The array has five entries, so kRacers must not exceed five, or the loop
    // would write past its end.
    engine::Ref<engine::Text>* times[] = {&gm.Time1, &gm.Time2, &gm.Time3, &gm.Time4, &gm.Time5};
    for (int row = 0; row < kRacers; ++row) {
        const float y = l.firstRow + l.rowStep * static_cast<float>(row);
        const std::string n = std::to_string(row + 1);
        engine::Text& pos = ui.text("Position " + n, card.object(),
                                    {l.position.x, y, l.position.width, l.position.height}, "", l.rowSize);
        engine::Text& name =
            ui.text("Name " + n, card.object(), {l.name.x, y, l.name.width, l.name.height}, "", l.rowSize);
        // The position and name start hidden, while the time stays active and shows nothing
        // because its text is empty. The two lists in setup are filled in row order, so index 0 is
        // the first row in both.
        pos.object().setActive(false);
        name.object().setActive(false);
        setup.positionNo.emplace_back(&pos);
        setup.playerName.emplace_back(&name);
        *times[row] =
            &ui.text("Time" + n, card.object(), {l.time.x, y, l.time.width, l.time.height}, "", l.rowSize);
    }
}

// The result screens keep their parts to the right of the large banner that they ask for.
void resultScreens(engine::World& world, Ui& ui, GameManager& gm) {
    const auto& l = at::kResult;
    // The summary sits on an object of its own because it serves both result screens: it gets the
    // two screens and texts from each.
    auto& summary = world.createObject("ResultSummary").addComponent<game::ResultSummary>();
    Object& win = ui.canvas(game::names::kGameWinCanvas, 6, false).object();
    ui.noWayBack(win);  // the result asks for a way on: next level, restart or home
    ui.backdrop(win);
    ui.text("Win Title", win, at::kColumnTitle, "Level Complete!", at::kTitleSize, Palette::accent());
    ui.image("Win Trophy", win, l.trophy, "trophy");
    const char* starNames[] = {"Perfect start", "Win", "1st place"};
    // Index 0 is the perfect start, 1 the win and 2 the first place, and summary.stars keeps that
    // order, so reordering starNames changes which star an index means. Star and label shift by
    // the same dx, which keeps them together: for j = 2 both move by two star steps.
    for (size_t j = 0; j < 3; ++j) {
        const float dx = l.starStep * static_cast<float>(j);
        summary.stars[j] =
            &ui.image(std::string("Result Star ") + starNames[j], win,
                      {l.firstStar.x + dx, l.firstStar.y, l.firstStar.width, l.firstStar.height}, "emptyStar",
                      Palette::accent());
        ui.text(
            std::string("Result Star Label ") + starNames[j], win,
            {l.firstStarLabel.x + dx, l.firstStarLabel.y, l.firstStarLabel.width, l.firstStarLabel.height},
            starNames[j], l.starLabelSize, Palette::dim());
    }
    // Adds a fixed label and an empty value text at the same height, and returns the value so that
    // the caller can store it. k counts from zero, so row(2, ...) lies at firstRow + 2 * rowStep.
    auto row = [&](int k, const char* name, const char* label, engine::Color color) -> engine::Text& {
        const float y = l.firstRow + l.rowStep * static_cast<float>(k);
        ui.text(std::string(name) + " Label", win, {l.label.x, y, l.label.width, l.label.height}, label,
                l.rowSize);
        return ui.text(name, win, {l.value.x, y, l.value.width, l.value.height}, "", l.rowSize, color);
    };
    // Slot 0 of finished belongs to the win screen and slot 1 to the loss screen.
    summary.finished[0] = &ui.text("Win Finished_Text", win, l.finished, "", l.rowSize, Palette::accent());
    auto& best = win.addComponent<game::BestTime>();
    best.winScreen = &win;
    best.newRecord = &ui.text("Win NewRecord_Text", win, l.record, "", l.rowSize, Palette::good());
    gm.Time_Text = &row(0, "Time_Text", "Time", Palette::text());
    gm.PerfectStartCoins_Text = &row(1, "PerfectStartCoins_Text", "Perfect start", Palette::text());
    gm.TotalEarningCoins_Text = &row(2, "TotalEarningCoins_Text", "Coins earned", Palette::accent());
    ui.image("Count Coin", win, l.countCoin, "coin", Palette::accent());
    summary.countUp = &ui.text("Coins Count", win, l.countUp, "", l.countUpSize, Palette::accent());
    // Reads the field that row 2 has just set, so it must stay below that line; placed above it,
    // the summary would get the field's earlier value.
    summary.earned = gm.TotalEarningCoins_Text;
    // The action is a plain string, so the compiler will not catch a misspelling. Restart and home
    // use the same words on the win, loss and pause screens.
    ui.button(game::names::kNextLevel, win, l.next, "Next Level",
              call(gm, &GameManager::dialogue_Functionality, std::string("nextlevel")));
    ui.button("Win Restart", win, l.restart, "Restart",
              call(gm, &GameManager::dialogue_Functionality, std::string("restart")));
    ui.button("Win Home", win, l.home, "Home",
              call(gm, &GameManager::dialogue_Functionality, std::string("home")));
    gm.GameWin_Canvas = &win;
    summary.winScreen = &win;

    Object& loss = ui.canvas(game::names::kGameLooseCanvas, 6, false).object();
    ui.noWayBack(loss);
    ui.backdrop(loss);
    ui.text("Loss Title", loss, at::kColumnTitle, "Race Lost", at::kTitleSize, Palette::lose());
    summary.finished[1] = &ui.text("Loss Finished_Text", loss, l.lossFinished, "", at::kBodySize);
    summary.needed = &ui.text("Needed_Text", loss, l.needed, "", at::kBodySize);
    // Skipping goes to a handler of its own and passes no action string, unlike the other two
    // buttons on this screen.
    ui.button("Skip Level", loss, l.skip, "Skip Level (Video)", call(gm, &GameManager::skipvideo));
    ui.button(game::names::kLossRestart, loss, l.tryAgain, "Try Again",
              call(gm, &GameManager::dialogue_Functionality, std::string("restart")));
    ui.button("Loss Home", loss, l.lossHome, "Home",
              call(gm, &GameManager::dialogue_Functionality, std::string("home")));
    gm.GameLoose_Canvas = &loss;
    summary.lossScreen = &loss;
}

// Resume is registered as this screen's way back, where the other canvases here register none, so
// going back from pause does what the button does. The sound controls store their widgets in
// sound, which ties the manager's fields to this panel.
void pauseScreen(Ui& ui, GameManager& gm, game::Sound_Manager& sound) {
    const auto& l = at::kPause;
    Object& pause = ui.canvas(game::names::kGamePauseCanvas, 7, false).object();
    ui.backdrop(pause);
    ui.text("Pause Title", pause, at::kColumnTitle, "Paused", at::kTitleSize);
    ui.wayBack(pause, ui.button("Resume", pause, l.resume, "Resume",
                                call(gm, &GameManager::dialogue_Functionality, std::string("resume"))));
    ui.button("Pause Restart", pause, l.restart, "Restart",
              call(gm, &GameManager::dialogue_Functionality, std::string("restart")));
    ui.button("Pause Home", pause, l.home, "Home",
              call(gm, &GameManager::dialogue_Functionality, std::string("home")));
    soundControls(ui, pause, sound, at::kPauseSound);
    gm.GamePause_Canvas = &pause;
}

// The spinner's image starts on the first of the three pictures given to its animation component,
// so the picture is right before the first step.
void loadingScreen(Ui& ui, GameManager& gm) {
    Object& loading = ui.canvas(game::names::kRaceLoadingCanvas, 9, false).object();
    ui.noWayBack(loading);
    ui.backdrop(loading);
    ui.text("Loading Text", loading, at::kLoading.text, "Loading...", at::kHeadingSize);
    engine::Image& spinner = ui.image("Loading Spinner", loading, at::kLoading.spinner, "spinner0");
    spinner.object().addComponent<game::animation>().sprAnim = {"spinner0", "spinner1", "spinner2"};
    gm.loadind_Canvas = &loading;
}

}  // namespace

// Meant to run once for a scene: finishView appends its rows to setup's lists, so a second call
// would double them and point gm's fields at the new widgets. No builder reads a field that
// another one sets.
void raceScreens(engine::World& world, Ui& ui, GameManager& gm, game::LevelManager& setup,
                 game::Sound_Manager& sound) {
    finishView(ui, gm, setup);
    resultScreens(world, ui, gm);
    pauseScreen(ui, gm, sound);
    loadingScreen(ui, gm);
}

}  // namespace content::race
