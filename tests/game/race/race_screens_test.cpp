// The race's screen controller: its start, the hint rotation, and the screen commands (pause, resume,
// restart, home, next level, skip) with the scene they load a second later through the build list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log.hpp"
#include "tests/game/race/race_scene_fixture.hpp"
#include "tests/support/ad_request_log.hpp"
#include "tests/support/case_names.hpp"

using namespace race_testing;

namespace {

using Requests = std::vector<std::string>;

// Positions in the list that useRaceBuildList sets. The menu there is an empty placeholder, so a
// test can check that index 1 was loaded but has no menu objects to look at.
constexpr int kMenu = 1;
constexpr int kRace = 2;

// The race scene loaded from the build list, with the device gate open and the orchestrator kept.
struct Screens : RaceTest {
    // The build list holds this by reference and overwrites it each time the race scene loads.
    // Loading the menu does not refill it, so its weak references then point at objects that are
    // gone.
    RaceScene scene;
    // Null until load() runs, so requestsSince() needs load() first.
    game::AdsManager* ads = nullptr;
    // The order matters: the orchestrator must exist before the race scene asks it for anything,
    // and the menu's choice must be stored before the scene reads it. The single frame at the end
    // lets the scene's components start. Levels count from 0, so level 2 is shown as "Level 3".
    void load(int mode, int level, int deviceMB = 4096) {
        ads = &openAdGate(*w, deviceMB);
        chooseRace(*w, mode, level, 0);
        useRaceBuildList(*w, scene);
        w.frames(1);
    }
    game::GameManager& game() { return *scene.gameManager; }
    engine::SettingsStore& store() { return w->settings(); }
    Requests requestsSince(size_t from) const { return testing_support::adRequestsSince(*ads, from); }
    // The command, then the loading second; returns the scene index loaded afterwards.
    int commandAndLoad(const std::string& command) {
        // A copy of the weak reference, because a reload points scene.gameManager at the new
        // manager. Only the copy can tell that the old one was destroyed.
        const Ref<game::GameManager> before = scene.gameManager;
        game().dialogue_Functionality(command);
        EXPECT_TRUE(RaceScene::shown(scene.loadingScreen)) << command;
        // The two waits straddle the loading second: the old scene must still live at 0.95 s and
        // be gone at 1.05 s.
        w.seconds(0.95);
        EXPECT_TRUE(before) << command << ": the scene loads one second later, not before";
        w.seconds(0.1);
        EXPECT_FALSE(before) << command << ": the race scene was replaced";
        return w->activeSceneIndex();
    }
};

TEST_F(Screens, TheStartKeepsTheScreenOnUnpausesSoundHidesTheLargeBannerAndRotatesHints) {
    w->audio().setPaused(true);  // as the last race's result screen left it
    load(0, 2);
    EXPECT_EQ(w->app().sleepTimeout(), -1);
    EXPECT_FALSE(w->audio().paused());
    EXPECT_EQ(testing_support::adRequests(*ads), Requests{"HideLargeBanner"});

    const char* hints[] = {"HINT: Make a Perfect Boost to run fast", "HINT: Finish your Game As Soon As",
                           "HINT:  Need A Push In The Right Direction"};
    // The samples fall at about 2.9, 5.9, 8.9, 11.9 and 14.9 seconds, between the changes instead
    // of on them, so frame rounding cannot tip a check.
    w.seconds(2.9);
    EXPECT_EQ(scene.hintText->text, "");
    // The fourth pass proves the wrap: k = 3 expects hint 0 again. counting is already one ahead
    // of the hint on show, so it reads 1, 2, 0, 1.
    for (int k = 0; k < 4; ++k) {
        w.seconds(3.0);
        EXPECT_EQ(scene.hintText->text, hints[k % 3]) << "hint " << k;
        EXPECT_EQ(game().Hint, hints[k % 3]);
        EXPECT_EQ(game().counting, (k + 1) % 3);
    }
}

TEST_F(Screens, PauseStopsTimeAndSoundAndResumeUndoesAllOfIt) {
    load(0, 2);
    // The race has to be running, or the frozen clock and distance below would prove nothing.
    releaseWithTap(w, scene);
    w.seconds(1.0);
    engine::AudioSource& raceSound = *scene.gameplay->getComponent<engine::AudioSource>();
    const size_t before = testing_support::adRequests(*ads).size();

    game().dialogue_Functionality("pause");
    EXPECT_TRUE(RaceScene::shown(scene.pauseScreen));
    EXPECT_TRUE(w->audio().paused());
    EXPECT_EQ(w->timeScale(), 0.0f);
    EXPECT_FALSE(raceSound.enabled());
    EXPECT_EQ(requestsSince(before), (Requests{"ShowLargeBanner", "ShowSequence(0)"}));

    // Nothing moves while paused: the clock, the horses, the hints.
    const float clock = scene.startRace->timer;
    const float run = scene.playerLocomotion()->distance();
    const std::string hint = scene.hintText->text;
    // Counted in frames, since game time stands still at time scale 0.
    w.frames(600);
    EXPECT_EQ(scene.startRace->timer, clock);
    EXPECT_EQ(scene.playerLocomotion()->distance(), run);
    EXPECT_EQ(scene.hintText->text, hint);

    // A new mark, so that the requests made by the pause are not counted as the resume's.
    const size_t paused = testing_support::adRequests(*ads).size();
    game().dialogue_Functionality("resume");
    EXPECT_FALSE(RaceScene::shown(scene.pauseScreen));
    EXPECT_FALSE(w->audio().paused());
    EXPECT_EQ(w->timeScale(), 1.0f);
    EXPECT_TRUE(raceSound.enabled());
    EXPECT_EQ(requestsSince(paused), Requests{"HideLargeBanner"});
    w.seconds(0.5);
    EXPECT_GT(scene.playerLocomotion()->distance(), run);
}

TEST_F(Screens, RestartFromThePauseScreenReloadsTheRaceOnTheSameLevel) {
    load(1, 2);
    game().dialogue_Functionality("pause");
    ASSERT_EQ(w->timeScale(), 0.0f);
    // Kept from before the command: the old manager is read through it while loading, and it must
    // read empty once the reload has replaced the scene.
    const Ref<game::GameManager> before = scene.gameManager;
    game().dialogue_Functionality("restart");
    EXPECT_EQ(w->timeScale(), 1.0f);  // so that the loading second passes
    EXPECT_EQ(before->Scene_Loading, 1);
    EXPECT_FALSE(RaceScene::shown(scene.pauseScreen));
    EXPECT_FALSE(scene.gamePlayUi->enabled());
    EXPECT_TRUE(RaceScene::shown(scene.loadingScreen));
    w.seconds(1.05);
    EXPECT_FALSE(before);
    EXPECT_EQ(w->activeSceneIndex(), kRace);
    // The new scene needs its first frame before the level label is filled in.
    w.frames(1);
    EXPECT_EQ(scene.levelNo->text, "Level 3");
    EXPECT_EQ(store().getInt("CurrentLevel1"), 2);
}

TEST_F(Screens, HomeReturnsToTheMenu) {
    load(0, 2);
    game().dialogue_Functionality("pause");
    game().dialogue_Functionality("home");
    EXPECT_EQ(w->timeScale(), 1.0f);
    // Scene_Loading tells the two destinations apart: 2 here for the menu, 1 after a restart.
    EXPECT_EQ(game().Scene_Loading, 2);
    w.seconds(1.05);
    EXPECT_EQ(w->activeSceneIndex(), kMenu);
    EXPECT_EQ(store().getInt("CurrentLevel0"), 2);
}

// The level played, the scene expected next and the text expected in the log. Level 3 stores 4,
// logs "WIn4" and reloads the race as "Level 5"; level 9 is the last, so it stores 10 and goes to
// the menu.
struct NextCase {
    int level;
    int scene;
    const char* line;
    friend void PrintTo(const NextCase& c, std::ostream* os) { *os << "level " << c.level; }
};

class NextLevel : public Screens, public ::testing::WithParamInterface<NextCase> {};

TEST_P(NextLevel, StoresTheNextLevelAndLoadsItOrTheMenuAfterTheLast) {
    const NextCase c = GetParam();
    store().setInt("No", c.level);
    load(2, c.level);
    game().Win_Dialogue();
    // Opened after the win dialogue, so the expected line has to come from the command itself.
    engine::LogCapture log;
    EXPECT_EQ(commandAndLoad("nextlevel"), c.scene);
    EXPECT_EQ(store().getInt("CurrentLevel2"), c.level + 1);
    EXPECT_EQ(store().getInt("No"), c.level + 1);
    EXPECT_TRUE(log.contains(c.line));
    // Only a race load refills the view; after the menu there is no label to read.
    if (c.scene == kRace) {
        w.frames(1);
        EXPECT_EQ(scene.levelNo->text, "Level " + std::to_string(c.level + 2));
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, NextLevel,
                         ::testing::Values(NextCase{3, kRace, "WIn4"}, NextCase{9, kMenu, "WIn10"}),
                         testing_support::CaseName());

struct SkipCase {
    const char* name;
    int level;
    int unlockedBefore;
    int unlockedAfter;  // also the level stored afterwards unless the level was the last
    int scene;
    friend void PrintTo(const SkipCase& c, std::ostream* os) { *os << c.name; }
};

class Skip : public Screens, public ::testing::WithParamInterface<SkipCase> {};

// A skip raises the unlock by one, up to 10, and makes that level current: level 3 with 6 unlocked
// gives 7, shown as "Level 8". An unlock of 10 lies past the last level, so the menu loads
// instead. Skipping level 9 is the exception: unlock and current level stay at 9, while "No"
// becomes 10.
TEST_P(Skip, MarksTheLevelCompleteAndMovesToTheNewlyOpenedLevel) {
    const SkipCase c = GetParam();
    store().setInt("UnlockLevel1", c.unlockedBefore);
    store().setInt("No", c.level);
    load(1, c.level);
    game().Loose_Dialogue();
    EXPECT_EQ(commandAndLoad("skip"), c.scene);
    EXPECT_EQ(store().getInt("UnlockLevel1"), c.unlockedAfter);
    EXPECT_EQ(store().getInt("CurrentLevel1"), c.level == 9 ? 9 : c.unlockedAfter);
    // The value under the key is the level number itself, not a flag: "Complete3" holds 3.
    EXPECT_EQ(store().getInt("Complete" + std::to_string(c.level)), c.level);
    // "No" names the level the skip makes current, so the next win marks the level played.
    EXPECT_EQ(store().getInt("No"), c.level == 9 ? c.level + 1 : c.unlockedAfter);
    if (c.scene == kRace) {
        w.frames(1);
        EXPECT_EQ(scene.levelNo->text, "Level " + std::to_string(c.unlockedAfter + 1));
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, Skip,
                         ::testing::Values(SkipCase{"last_level", 9, 9, 9, kMenu},
                                           SkipCase{"below_the_highest", 3, 6, 7, kRace},
                                           SkipCase{"opens_past_the_last", 5, 9, 10, kMenu},
                                           // Every level already open: the unlock stays at "all done".
                                           SkipCase{"everything_open", 3, 10, 10, kMenu}),
                         testing_support::CaseName());

TEST_F(Screens, ACommandOutsideTheTableChangesNothing) {
    load(0, 2);
    const size_t before = testing_support::adRequests(*ads).size();
    // Commands match by exact case, so "Pause" and "Win" are as unknown as "jump".
    for (const char* command : {"", "Pause", "jump", "Win"}) game().dialogue_Functionality(command);
    // Long enough for a wrongly started scene load, which takes one second, to show up.
    w.seconds(5.0);
    EXPECT_EQ(w->timeScale(), 1.0f);
    EXPECT_EQ(game().Scene_Loading, 0);
    EXPECT_FALSE(w->audio().paused());
    for (const auto& screen : {scene.pauseScreen, scene.winScreen, scene.looseScreen, scene.loadingScreen})
        EXPECT_FALSE(RaceScene::shown(screen)) << screen->name();
    EXPECT_EQ(testing_support::adRequests(*ads).size(), before);
}

TEST_F(Screens, TheRaceOutcomeIsDecidedOnce) {
    // Starting from zero makes the 500 below exactly one win's reward; a second payout would raise
    // it.
    store().setInt("Total_Cash", 0);
    load(0, 2);
    scene.startRace->late = true;  // no perfect-start bonus
    engine::LogCapture log;
    game().dialogue_Functionality("win");
    EXPECT_TRUE(w->audio().paused());
    // Lets the first win play out, so the repeated commands arrive after the outcome has settled.
    w.seconds(5.0);
    game().dialogue_Functionality("win");
    game().dialogue_Functionality("loose");
    w.seconds(5.0);
    EXPECT_EQ(store().getInt("Total_Cash"), 500);
    EXPECT_EQ(store().getInt("WinCondition2"), 1);
    EXPECT_FALSE(RaceScene::shown(scene.looseScreen));
    EXPECT_TRUE(log.contains("the race's outcome is already decided; \"loose\" ignored"));
}

struct SkipVideoCase {
    int deviceMB;
    Requests asked;
    friend void PrintTo(const SkipVideoCase& c, std::ostream* os) { *os << c.deviceMB << " MB"; }
};

class SkipVideo : public Screens, public ::testing::WithParamInterface<SkipVideoCase> {};

TEST_P(SkipVideo, SetsThePendingKeyAndAsksForTheVideoOnlyWhereVideosRun) {
    const SkipVideoCase c = GetParam();
    load(0, 2, c.deviceMB);
    // Taken after loading, so the banner request made at the scene's start is left out.
    const size_t before = testing_support::adRequests(*ads).size();
    game().skipvideo();
    EXPECT_EQ(store().getInt("skipvideo"), 1);
    EXPECT_EQ(requestsSince(before), c.asked);
}

// 2501 and 2500 MB pin the limit: videos need more than 2500. The pending key is set on all three
// devices, whether or not a video is asked for.
INSTANTIATE_TEST_SUITE_P(Devices, SkipVideo,
                         ::testing::Values(SkipVideoCase{2501, {"ShowZeltaRewardVideoAd"}},
                                           SkipVideoCase{2500, {}},  // ads, but no videos
                                           SkipVideoCase{1600, {}}),
                         testing_support::CaseName());

}  // namespace
