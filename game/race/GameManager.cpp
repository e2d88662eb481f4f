/*
 * Runs the race scene's screens from the player's crossing to the next scene load. beforeWin or
 * beforeloose shows the finish view; dialogue_Functionality then accepts the outcome and schedules
 * Win_Dialogue or Loose_Dialogue, which books the result. A later command updates the stored
 * progress and calls leave, which shows the loading screen and schedules load_Scene. That call
 * picks the scene from Scene_Loading and the stored level, so a command has to settle both before
 * the delay ends. Pause and resume use the same command names but stay in the scene.
 */
#include "game/race/GameManager.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "engine/audio.hpp"
#include "engine/log.hpp"
#include "engine/object.hpp"
#include "engine/world.hpp"
#include "game/ads/AdRequests.hpp"
#include "game/race/LevelManager.hpp"
#include "game/race/StartRace.hpp"
#include "game/race/finish_time.hpp"
#include "game/race/race_rewards.hpp"
#include "game/scene_refs.hpp"
#include "game/state/saved_keys.hpp"
#include "packages/camera_rig/CameraBrain.hpp"
#include "packages/orbit_camera/OrbitCamera.hpp"
#include "sdk/analytics.hpp"

namespace game {

namespace {
constexpr float kHintFirst = 3.0f;   // seconds after the race scene's start
constexpr float kHintPeriod = 3.0f;  // seconds between hints
constexpr float kWinScreenDelay = 4.0f;
constexpr float kLossScreenDelay = 3.0f;
constexpr float kLoadDelay = 1.0f;  // the loading screen shows this long before the next scene loads
constexpr int kReloadRace = 1;      // Scene_Loading: restart the race scene
constexpr int kGoHome = 2;          // Scene_Loading: the menu scene

// The hint rotation, in the order it shows them.
constexpr std::array<std::string_view, 3> kHints{
    "HINT: Make a Perfect Boost to run fast",
    "HINT: Finish your Game As Soon As",
    "HINT:  Need A Push In The Right Direction",
};

void show(const engine::Ref<engine::Canvas>& canvas, bool shown) {
    if (engine::Canvas* c = canvas.get()) c->setEnabled(shown);
}
// A screen is shown or hidden by its canvas; the object itself stays active.
void showScreen(const engine::Ref<engine::Object>& screen, bool shown) {
    if (engine::Object* o = screen.get())
        if (auto* canvas = o->getComponent<engine::Canvas>()) canvas->setEnabled(shown);
}
// The orbit camera is looked up on the camera brain's own object. Null comes back when either is
// missing, so callers must test the result.
packages::OrbitCamera* orbitOf(const engine::Ref<packages::CameraBrain>& brain) {
    packages::CameraBrain* b = brain.get();
    return b ? b->object().getComponent<packages::OrbitCamera>() : nullptr;
}
// The race sound on the start sequence's gameplay object.
void enableRaceSound(bool enabled) {
    StartRace* start = StartRace::instance.get();
    engine::Object* gameplay = start ? start->Gameplay.get() : nullptr;
    if (auto* sound = gameplay ? gameplay->getComponent<engine::AudioSource>() : nullptr)
        sound->setEnabled(enabled);
}
}  // namespace

void GameManager::awake() {
    // The first manager to register keeps the place; a later one does not replace it while the
    // reference is set.
    if (!instacne) instacne = this;
}

void GameManager::start() {
    // The five score card rows are reported as one entry, so a single missing row flags the whole
    // group.
    reportUnwired("GameManager", object(),
                  {{"GamePlayUi", static_cast<bool>(GamePlayUi)},
                   {"Extra_Canvas", static_cast<bool>(Extra_Canvas)},
                   {"ScoreCard_Canvas", static_cast<bool>(ScoreCard_Canvas)},
                   {"GameWin_Canvas", static_cast<bool>(GameWin_Canvas)},
                   {"GameLoose_Canvas", static_cast<bool>(GameLoose_Canvas)},
                   {"GamePause_Canvas", static_cast<bool>(GamePause_Canvas)},
                   {"loadind_Canvas", static_cast<bool>(loadind_Canvas)},
                   {"Time1..Time5", Time1 && Time2 && Time3 && Time4 && Time5},
                   {"CMBrain", static_cast<bool>(CMBrain)}});
    world().app().setSleepTimeout(engine::Application::kNeverSleep);
    // The finish view and the pause screen both pause the audio, and the commands that leave the
    // race do not resume it, so the new race has to.
    world().audio().setPaused(false);
    invokeRepeating(&GameManager::Change_HintText, kHintFirst, kHintPeriod);
    withAds(world(), [](AdsManager& ads) { ads.HideLargeBanner(); });
}

void GameManager::Change_HintText() {
    // A counter outside 0 to 2 falls back to the first hint. At 2 the third hint is shown and (2 +
    // 1) % 3 stores 0, which starts the rotation over.
    const size_t shown = counting >= 0 && counting < static_cast<int>(kHints.size()) ? counting : 0;
    Hint = std::string(kHints[shown]);
    counting = static_cast<int>((shown + 1) % kHints.size());
    setText(Hint_Text, Hint);
}

// --- the finish view ----------------------------------------------------------------------------

void GameManager::writeScoreCardTimes() {
    const LevelManager* levels = LevelManager::instacne.get();
    const engine::Ref<engine::Text>* rows[] = {&Time1, &Time2, &Time3, &Time4, &Time5};
    for (size_t k = 0; k < std::size(rows); ++k) {
        // Row k takes the k-th entry of the finishing list: after three finishers, rows 1 to 3
        // hold times and rows 4 and 5 the still-running text. Without a LevelManager all five show
        // that text.
        const bool finished = levels && k < levels->finishSeconds.size();
        setText(*rows[k], finished ? formatTime(FinishTime::of(levels->finishSeconds[k])) : kStillRunning);
    }
}

void GameManager::beforeWin() {
    setActive(Win_Particles, true);
    show(Extra_Canvas, true);
    setActive(WinText, true);
    show(GamePlayUi, false);
    show(ScoreCard_Canvas, true);
    world().audio().setPaused(true);
    // The camera leaves its follow rig and circles the player's horse.
    if (packages::CameraBrain* brain = CMBrain.get()) brain->setEnabled(false);
    if (packages::OrbitCamera* orbit = orbitOf(CMBrain)) orbit->setEnabled(true);
    StartRace* start = StartRace::instance.get();
    // Stops the race clock at the crossing. The time text below and BestTime, which reads the
    // timer once the win screen opens, both rely on it standing still from here.
    if (start) start->startTimer = false;
    writeScoreCardTimes();
    setText(Time_Text, formatTime(FinishTime::of(start ? start->timer : 0.0f)));
}

// Unlike a win, a loss leaves the camera on its follow rig and does not write Time_Text.
void GameManager::beforeloose() {
    show(Extra_Canvas, true);
    setActive(LooseText, true);
    show(GamePlayUi, false);
    show(ScoreCard_Canvas, true);
    writeScoreCardTimes();
    if (StartRace* start = StartRace::instance.get()) start->startTimer = false;
    world().audio().setPaused(true);
}

// --- the result screens -------------------------------------------------------------------------

void GameManager::logRaceEvent(const char* outcome) {
    // The level and horse that were raced: the stored numbers as the race checked them against its arrays
    // (widened, so that even a raw extreme value gains its 1 without overflow).
    const engine::SettingsStore& store = world().settings();
    // The numbers checked by LevelManager are preferred, and the store is read only when there is
    // none. Both count from 0 and are reported from 1: level 4 with horse 0 gives "win_5horse_1".
    LevelManager* levels = LevelManager::instacne.get();
    const int64_t level = levels ? levels->currentLevel() : currentLevel(store);
    const int64_t horse = levels ? levels->selectedHorse() : read(store, keys::StoreObject_Selected);
    const std::string event = fmt::format("{}_{}horse_{}", outcome, level + 1, horse + 1);
    engine::Log::info("analytics event " + event);
    if (analytics) analytics->logEvent(event);
}

void GameManager::Win_Dialogue() {
    showScreen(GameWin_Canvas, true);
    setActive(Win_Particles, false);
    setActive(WinText, false);
    cancelInvoke(&GameManager::Win_Dialogue);
    show(Extra_Canvas, false);
    show(ScoreCard_Canvas, false);
    if (LevelManager* levels = LevelManager::instacne.get()) levels->deactive_All_Horses();
    if (packages::OrbitCamera* orbit = orbitOf(CMBrain)) orbit->setEnabled(false);

    // Without a start sequence there was no perfect start.
    const StartRace* start = StartRace::instance.get();
    // Pays into the store, so it must run once a race; the guard in winCommand sees to that. A
    // late start passes false for the perfect start. The texts below show the amounts returned
    // here.
    const WinRewards paid = payWin(world().settings(), start && !start->late, perfectCoins);
    setText(PerfectStartCoins_Text, fmt::format("{}", paid.perfectBonus));
    setText(TotalEarningCoins_Text, fmt::format("{}", paid.earned));

    withAds(world(), [](AdsManager& ads) {
        ads.ShowSequence(0);
        ads.ShowLargeBanner();
    });
    logRaceEvent("win");
    engine::Log::info("Win");
}

void GameManager::Loose_Dialogue() {
    showScreen(GameLoose_Canvas, true);
    setActive(LooseText, false);
    cancelInvoke(&GameManager::Loose_Dialogue);
    show(Extra_Canvas, false);
    show(ScoreCard_Canvas, false);
    if (LevelManager* levels = LevelManager::instacne.get()) levels->deactive_All_Horses();

    recordLoss(world().settings());
    logRaceEvent("fail");
    withAds(world(), [](AdsManager& ads) {
        ads.ShowLargeBanner();
        ads.ShowSequence(0);
    });
}

// --- screen commands ----------------------------------------------------------------------------

void GameManager::dialogue_Functionality(const std::string& dialogue_Panel) {
    // Names are matched exactly, case included, and an unknown name does nothing and logs nothing.
    // FinalSprint passes "win" and "loose", so renaming either entry here alone would stop the
    // result screens from opening.
    struct Command {
        std::string_view name;
        void (GameManager::*run)();
    };
    static constexpr Command kCommands[] = {
        {"win", &GameManager::winCommand},
        {"loose", &GameManager::looseCommand},
        {"pause", &GameManager::pauseCommand},
        {"resume", &GameManager::resumeCommand},
        {"restart", &GameManager::restartCommand},
        {"home", &GameManager::homeCommand},
        {"nextlevel", &GameManager::nextLevelCommand},
        {"skip", &GameManager::skipCommand},
    };
    for (const Command& command : kCommands)
        if (command.name == dialogue_Panel) {
            (this->*command.run)();
            return;
        }
}

// std::exchange sets the flag and returns its old value: the first request sees false and goes on,
// a later one sees true and stops. looseCommand shares the flag, so neither outcome can follow the
// other.
void GameManager::winCommand() {
    // One outcome a race: a second request would pay the win again.
    if (std::exchange(outcomeRequested_, true)) {
        engine::Log::info("GameManager: the race's outcome is already decided; \"win\" ignored");
        return;
    }
    invoke(&GameManager::Win_Dialogue, kWinScreenDelay);
    world().audio().setPaused(true);
}

void GameManager::looseCommand() {
    if (std::exchange(outcomeRequested_, true)) {
        engine::Log::info("GameManager: the race's outcome is already decided; \"loose\" ignored");
        return;
    }
    invoke(&GameManager::Loose_Dialogue, kLossScreenDelay);
    world().audio().setPaused(true);
}

// resumeCommand reverses each of these steps, so one added here needs its counterpart there.
void GameManager::pauseWithoutAds() {
    showScreen(GamePause_Canvas, true);
    world().audio().setPaused(true);
    world().setTimeScale(0.0f);
    enableRaceSound(false);
}

void GameManager::pauseCommand() {
    pauseWithoutAds();
    withAds(world(), [](AdsManager& ads) {
        ads.ShowLargeBanner();
        ads.ShowSequence(0);
    });
}

void GameManager::resumeCommand() {
    world().audio().setPaused(false);
    showScreen(GamePause_Canvas, false);
    world().setTimeScale(1.0f);
    enableRaceSound(true);
    withAds(world(), [](AdsManager& ads) { ads.HideLargeBanner(); });
}

// May come from the pause screen or either result screen, so all three are hidden. After a pause
// the time scale is still 0 and has to be put back to 1.
void GameManager::restartCommand() {
    world().setTimeScale(1.0f);
    Scene_Loading = kReloadRace;
    showScreen(GameWin_Canvas, false);
    show(GamePlayUi, false);
    showScreen(GamePause_Canvas, false);
    showScreen(GameLoose_Canvas, false);
    leave();
}

void GameManager::homeCommand() {
    world().setTimeScale(1.0f);
    Scene_Loading = kGoHome;
    showScreen(GameWin_Canvas, false);
    showScreen(GameLoose_Canvas, false);
    show(GamePlayUi, false);
    showScreen(GamePause_Canvas, false);
    leave();
}

void GameManager::nextLevelCommand() {
    showScreen(GameWin_Canvas, false);
    engine::SettingsStore& store = world().settings();
    const int next = currentLevel(store) + 1;
    store.setInt(modeKey(store, keys::CurrentLevel), next);
    // Levels count from 0, so the last one is kLevelsPerMode - 1. Stepping on from it gives
    // kLevelsPerMode, which is no level to race, and the menu is chosen instead.
    Scene_Loading = next == kLevelsPerMode ? kGoHome : kReloadRace;
    write(store, keys::No, read(store, keys::No) + 1);
    engine::Log::info(fmt::format("WIn{}", store.getInt(modeKey(store, keys::CurrentLevel))));
    leave();
}

void GameManager::skipCommand() {
    engine::SettingsStore& store = world().settings();
    // "No" follows the level the skip makes current (which may lie several levels ahead), so that the
    // completion mark of the next win names the level actually played.
    const int chosen = read(store, keys::No);
    // The old number is kept in chosen because the completion mark at the end is for the level
    // being skipped, while "No" moves on. On the last level "No" just rises by one, and the unlock
    // and current level stay put.
    int nextChosen = chosen + 1;
    if (currentLevel(store) == kLevelsPerMode - 1) {
        Scene_Loading = kGoHome;  // the last level: nothing left to open
    } else {
        // The skip opens the next level up; there is none beyond the last, so the unlock stops at
        // "every level done" and the race then returns to the menu.
        const std::string unlockKey = modeKey(store, keys::UnlockLevel);
        // The step counts from the highest open level, not the one being played. With level 3 open
        // and level 1 being played, the unlock, the current level and "No" all become 4, given
        // that the mode has that many levels.
        const int unlocked = std::min(unlockedLevel(store, currentMode(store)) + 1, kLevelsPerMode);
        store.setInt(unlockKey, unlocked);
        store.setInt(modeKey(store, keys::CurrentLevel), unlocked);
        nextChosen = unlocked;
        Scene_Loading = kReloadRace;
    }
    showScreen(GameLoose_Canvas, false);
    leave();
    // A chosen number of 5 stores the value 5 under the completion key composed with 5.
    store.setInt(composedKey(keys::Complete, chosen), chosen);
    write(store, keys::No, nextChosen);
}

void GameManager::leave() {
    // The load is only scheduled here, so statements after a call to leave still run in this
    // scene, as the last two writes of skipCommand do.
    showScreen(loadind_Canvas, true);
    invoke(&GameManager::load_Scene, kLoadDelay);
}

void GameManager::skipvideo() {
    write(world().settings(), keys::skipvideo, 1);
    withVideoAds(world(), [](AdsManager& ads) { ads.ShowZeltaRewardVideoAd(); });
}

void GameManager::load_Scene() {
    const engine::SettingsStore& store = world().settings();
    const int here = world().activeSceneIndex();
    // A stored level of kLevelsPerMode overrides a requested reload, which is how a skip past the
    // last open level ends in the menu. The menu must sit directly before the race in the scene
    // order: from index 2, a reload loads 2 and the menu is 1.
    if (Scene_Loading == kReloadRace && storedCurrentLevel(store) != kLevelsPerMode)
        world().loadScene(here);
    else
        world().loadScene(here - 1);  // the menu scene
}

}  // namespace game
