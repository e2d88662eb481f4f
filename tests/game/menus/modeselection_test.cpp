// Mode and level selection: the saved progress as buttons, markers, scroll and stars; the choice written.
#include "game/menus/modeselection.hpp"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/log.hpp"
#include "tests/game/menus/menu_scene_fixture.hpp"
#include "tests/support/test_world.hpp"

using namespace menus_testing;
using testing_support::TestWorld;

namespace {

// Progress is read from the settings when the scene starts, so tests fill store() first and call
// enter() afterwards. Tests that need several starts build their own worlds and reuse only `scene`
// and the query functions.
struct Selection : ::testing::Test {
    TestWorld w;
    MenuScene scene;

    void enter(MenuSceneOptions options = {}) {
        placeholderBuildList(*w);
        w->settings().setInt("splash", 1);
        scene = buildMenuScene(*w, options);
        w.frames(1);
    }
    engine::SettingsStore& store() { return w->settings(); }
    // Collects the indices from 0 to n - 1 for which the given MenuScene query holds. n must not
    // exceed the number of buttons, because the queries do not check their index.
    std::set<int> where(bool (MenuScene::*test)(int) const, int n) const {
        std::set<int> found;
        for (int i = 0; i < n; ++i)
            if ((scene.*test)(i)) found.insert(i);
        return found;
    }
    // Judges by whether the button can be pressed, not by its open icon; levelOpenShown() covers
    // the icon separately.
    std::set<int> openLevels() const {
        std::set<int> open;
        for (size_t i = 0; i < scene.levelButtons.size(); ++i)
            if (scene.levelButtons[i]->interactable) open.insert(static_cast<int>(i));
        return open;
    }
    std::set<int> completedLevels() const {
        std::set<int> done;
        for (size_t i = 0; i < scene.levelButtons.size(); ++i)
            if (scene.levelPicture(static_cast<int>(i)) == "levelComplete") done.insert(static_cast<int>(i));
        return done;
    }
    std::vector<std::string> starPictures() const {
        std::vector<std::string> pictures;
        for (auto* star : scene.stars) pictures.push_back(star->picture);
        return pictures;
    }
    // True as soon as one description is active, so a false result means that all of them are
    // hidden.
    bool detailsShown() const {
        for (auto* text : scene.descriptions)
            if (text->object().activeSelf()) return true;
        return false;
    }
};

// "unset" is what buildMenuScene writes into the stars, so kUntouched means that no star rule ran
// at all, which is different from stars that were emptied.
const std::vector<std::string> kEmpty(3, "emptyStar"), kFilled(3, "fillStar"), kUntouched(3, "unset");

TEST_F(Selection, AnEmptyStoreOpensOnlyModeZeroAndLevelZero) {
    enter();
    std::set<int> openModes;
    for (size_t m = 0; m < scene.modeButtons.size(); ++m)
        if (scene.modeButtons[m]->interactable) openModes.insert(static_cast<int>(m));
    EXPECT_EQ(openModes, (std::set<int>{0}));
    EXPECT_EQ(where(&MenuScene::modeMarked, 4), (std::set<int>{0}));
    EXPECT_EQ(openLevels(), (std::set<int>{0}));
    EXPECT_EQ(where(&MenuScene::levelMarked, 10), (std::set<int>{0}));
    EXPECT_EQ(where(&MenuScene::levelOpenShown, 10), (std::set<int>{0}));
    EXPECT_TRUE(scene.lines[0]->activeSelf());
    EXPECT_FALSE(scene.lines[1]->activeSelf());
    for (auto* shine : scene.shines) EXPECT_FALSE(shine->activeSelf());
    // A level counts as completed when its stored value reaches its index. For level 0 that is
    // already true of a stored 0, so a missing key must not be taken for one.
    EXPECT_TRUE(completedLevels().empty());
    EXPECT_EQ(starPictures(), kEmpty);
    EXPECT_FLOAT_EQ(scene.levelScroll->value, 0.25f);  // untouched
    EXPECT_FALSE(scene.selectLevel->activeSelf());
    EXPECT_FALSE(scene.selectMode->activeSelf());
    EXPECT_TRUE(scene.unlockAllModes->activeSelf());
    // The -1 default tells a 0 that was really written at start from a key that is missing.
    EXPECT_EQ(store().getInt("CurrentMode", -1), 0);
    EXPECT_EQ(store().getInt("CurrentLevel0", -1), 0);
}

// The level list from saved progress; the last completed level that scrolls, and the last level's stars, win.
struct ProgressCase {
    const char* name;
    // Written to both CurrentMode and UnlockMode, so the move to the highest open mode at start
    // does not leave the mode under test.
    int mode;
    // Index of the highest open level, inclusive: 5 opens levels 0 to 5.
    int unlock;
    std::map<int, int> complete;  // "Complete" + level -> value
    float scroll;
    std::set<int> completed;
    std::vector<std::string> stars;
};

// In the first two rows, level 9's completion decides between scroll 0 and level 5's 0.9676629. In
// the fourth row, level 3 holds 2, which is less than 3, so nothing counts as completed and scroll
// and stars keep the fixture's values. The stars end up filled where every level is open and some
// are completed, and empty where levels above the bound are locked.
const ProgressCase kProgress[] = {
    {"levels 2, 5 and 9 completed, all open", 0, 9, {{2, 2}, {5, 5}, {9, 9}}, 0.0f, {2, 5, 9}, kFilled},
    {"levels 2 and 5 completed, all open", 0, 9, {{2, 2}, {5, 5}}, 0.9676629f, {2, 5}, kFilled},
    {"level 2 completed, level 5 open, later ones locked", 0, 5, {{2, 2}}, 0.496576f, {2}, kEmpty},
    {"a value below the level is not a completion", 0, 9, {{3, 2}}, 0.25f, {}, kUntouched},
    {"completion counts in every mode", 1, 5, {{2, 2}}, 0.496576f, {2}, kEmpty},
};

TEST_F(Selection, TheLevelListFollowsTheSavedProgress) {
    for (const ProgressCase& c : kProgress) {
        SCOPED_TRACE(c.name);
        // Each row gets a new world, since keys left over from the row before would count as
        // progress.
        TestWorld fresh;
        placeholderBuildList(*fresh);
        fresh->settings().setInt("splash", 1);
        fresh->settings().setInt("CurrentMode", c.mode);
        fresh->settings().setInt("UnlockMode", c.mode);
        fresh->settings().setInt("UnlockLevel" + std::to_string(c.mode), c.unlock);
        for (const auto& [level, value] : c.complete)
            fresh->settings().setInt("Complete" + std::to_string(level), value);
        scene = buildMenuScene(*fresh);
        fresh.frames(1);
        std::set<int> open;
        for (int i = 0; i <= c.unlock; ++i) open.insert(i);
        EXPECT_EQ(openLevels(), open);
        EXPECT_FLOAT_EQ(scene.levelScroll->value, c.scroll);
        EXPECT_EQ(completedLevels(), c.completed);
        EXPECT_EQ(starPictures(), c.stars);
        EXPECT_EQ(where(&MenuScene::levelMarked, 10), (std::set<int>{c.unlock}));
        // Building the list also selects its highest open level, so that index is stored for the
        // mode.
        EXPECT_EQ(fresh->settings().getInt("CurrentLevel" + std::to_string(c.mode), -1), c.unlock);
    }
}

TEST_F(Selection, AnOpenBoundPastTheLastButtonMarksTheLastLevel) {
    // The race opens one past the end once the last level is won; a damaged store can hold anything.
    const std::pair<int, int> cases[] = {{10, 9}, {57, 9}, {-3, 0}};
    // The bound is clamped to the ten buttons: 10 and 57 both become 9, and -3 becomes 0.
    for (const auto& [unlock, marked] : cases) {
        SCOPED_TRACE(unlock);
        TestWorld fresh;
        placeholderBuildList(*fresh);
        fresh->settings().setInt("UnlockLevel0", unlock);
        // Placed before the build and the first frame, so the line about the bad bound is caught
        // when the level list is made.
        engine::LogCapture log;
        scene = buildMenuScene(*fresh);
        fresh.frames(1);
        EXPECT_EQ(where(&MenuScene::levelMarked, 10), (std::set<int>{marked}));
        EXPECT_EQ(fresh->settings().getInt("CurrentLevel0", -1), marked);
        EXPECT_TRUE(openLevels().contains(0)) << "level 0 is always open";
        int lines = 0;
        for (const auto& line : log.lines())
            lines += line.find("UnlockLevel0 " + std::to_string(unlock)) != std::string::npos;
        EXPECT_EQ(lines, 1);
    }
}

TEST_F(Selection, ANegativeOpenModeStillOpensModeZero) {
    placeholderBuildList(*w);
    // Comparing each mode with -2 alone would lock them all, as 0 <= -2 is false; mode 0 has to be
    // open regardless.
    store().setInt("UnlockMode", -2);
    scene = buildMenuScene(*w);
    w.frames(1);
    EXPECT_TRUE(scene.modeButtons[0]->interactable);
    EXPECT_FALSE(scene.modeButtons[1]->interactable);
}

TEST_F(Selection, StartBuildsTheStoredModesLevelsThenMovesToTheHighestOpenMode) {
    store().setInt("CurrentMode", 1);
    store().setInt("UnlockMode", 2);
    store().setInt("UnlockLevel1", 3);
    // The two modes have different bounds, 3 and 6, so the open levels reveal which mode's list
    // was built.
    store().setInt("UnlockLevel2", 6);
    enter();
    EXPECT_EQ(openLevels(), (std::set<int>{0, 1, 2, 3}));  // mode 1's list
    EXPECT_EQ(store().getInt("CurrentLevel1", -1), 3);
    EXPECT_EQ(store().getInt("CurrentMode", -1), 2);
    for (int m = 0; m < 4; ++m)
        EXPECT_EQ(scene.modeButtons[static_cast<size_t>(m)]->interactable, m <= 2) << m;
    EXPECT_EQ(where(&MenuScene::modeMarked, 4), (std::set<int>{2}));
    // Mode 3 is still locked, so there is something left to unlock.
    EXPECT_TRUE(scene.unlockAllModes->activeSelf());
}

TEST_F(Selection, UnlockAllModesOpensEveryModeAndHidesItsButton) {
    enter();
    scene.modes->Unlock_All_Modes();
    // Stored as the highest mode index: four modes give 3. The current mode moves there as well.
    EXPECT_EQ(store().getInt("UnlockMode"), 3);
    EXPECT_FALSE(scene.unlockAllModes->activeSelf());
    for (auto* b : scene.modeButtons) EXPECT_TRUE(b->interactable);
    EXPECT_EQ(store().getInt("CurrentMode"), 3);

    TestWorld next;  // the next visit finds every mode open and hides the button at once
    placeholderBuildList(*next);
    next->settings().setInt("UnlockMode", 3);
    scene = buildMenuScene(*next);
    next.frames(1);
    EXPECT_FALSE(scene.unlockAllModes->activeSelf());
}

TEST_F(Selection, SelectModeMovesTheMarkerButLeavesTheLevelListAlone) {
    store().setInt("UnlockMode", 3);
    store().setInt("UnlockLevel1", 4);
    enter();
    const std::set<int> before = openLevels();
    // Mode buttons count from 1, so 2 means index 1, and 1 is what gets stored. The list still
    // shows mode 0, which was current when the scene started.
    scene.modes->Select_Mode(2);
    EXPECT_EQ(where(&MenuScene::modeMarked, 4), (std::set<int>{1}));
    EXPECT_EQ(store().getInt("CurrentMode"), 1);
    EXPECT_TRUE(scene.selectMode->activeSelf());
    EXPECT_EQ(openLevels(), before);
    // Check_Level() rebuilds the list from the stored mode; mode 1's bound of 4 opens levels 0 to
    // 4.
    scene.modes->Check_Level();
    EXPECT_EQ(openLevels(), (std::set<int>{0, 1, 2, 3, 4}));
}

TEST_F(Selection, SelectLevelWritesTheChoiceAndHighlightsIt) {
    // CurrentMode equals UnlockMode here, so the start leaves mode 2 in place and the choice goes
    // to CurrentLevel2.
    store().setInt("CurrentMode", 2);
    store().setInt("UnlockMode", 2);
    store().setInt("UnlockLevel2", 5);
    enter();
    // Button 4 is index 3, and this zero-based value is what both keys hold. It replaces the 5
    // that the start had selected.
    scene.modes->Select_Level(4);
    EXPECT_EQ(store().getInt("No", -1), 3);
    EXPECT_EQ(store().getInt("CurrentLevel2", -1), 3);
    for (size_t i = 0; i < scene.shines.size(); ++i) EXPECT_EQ(scene.shines[i]->activeSelf(), i == 3) << i;
    EXPECT_TRUE(scene.selectLevel->activeSelf());
}

TEST_F(Selection, TwoChoicesWithinTheRevealDelayRevealTheSecondOnce) {
    store().setInt("UnlockLevel0", 9);
    enter();
    scene.modes->Select_Level(2);
    EXPECT_FALSE(detailsShown());
    // Shorter than the reveal delay, so the first choice is still pending when the second one
    // arrives.
    w.seconds(0.2);
    scene.modes->Select_Level(7);
    EXPECT_FALSE(detailsShown());
    w.seconds(0.2);  // 0.4 s after the first choice: its reveal was cancelled
    EXPECT_FALSE(detailsShown());
    w.seconds(0.15);  // 0.35 s after the second
    for (auto* text : scene.descriptions) EXPECT_TRUE(text->object().activeSelf());
    EXPECT_EQ(scene.descriptions[0]->text, "LEVEL 7");
    EXPECT_EQ(scene.descriptions[2]->text, "Finish at least 3rd No");
    // Hidden by hand so that a second, late reveal would show up during the wait that follows.
    for (auto* text : scene.descriptions) text->object().setActive(false);
    w.seconds(0.5);
    EXPECT_FALSE(detailsShown());  // one reveal only
}

TEST_F(Selection, TheDetailsNameTheLevelsWinningPosition) {
    // Two extra levels make twelve, and index 11 as the bound opens them all.
    store().setInt("UnlockLevel0", 11);
    enter({.extraLevels = 2});
    // The values sit at the ends of the bands: levels 1 to 5 need position 4, 6 to 10 need
    // position 3, and 11 needs position 2.
    const std::pair<int, const char*> cases[] = {{1, "Finish at least 4rd No"},
                                                 {5, "Finish at least 4rd No"},
                                                 {6, "Finish at least 3rd No"},
                                                 {10, "Finish at least 3rd No"},
                                                 {11, "Finish at least 2rd No"}};
    for (const auto& [level, line] : cases) {
        SCOPED_TRACE(level);
        scene.modes->Select_Level(level);
        // Just longer than the reveal delay, so the texts for this choice are in place before they
        // are compared.
        w.seconds(0.35);
        const std::vector<std::string> expected = {"LEVEL " + std::to_string(level),
                                                   "Complete this race faster to get extra coins", line,
                                                   "Take Perfect Start", "Win the race at 1st Place"};
        for (size_t i = 0; i < 5; ++i) EXPECT_EQ(scene.descriptions[i]->text, expected[i]);
        EXPECT_TRUE(detailsShown());
    }
    // Level 11's details are on screen at this moment, so the new choice also has to hide them.
    scene.modes->Select_Level(12);  // a level without objectives: the details stay hidden
    w.seconds(0.5);
    EXPECT_FALSE(detailsShown());
}

TEST_F(Selection, StarsLightOnlyForKeysHoldingExactlyOne) {
    store().setInt("UnlockLevel0", 9);
    store().setInt("WinCondition3", 1);
    // Holds 2 rather than 0 to show that the test is for equality with 1, not for any nonzero
    // value.
    store().setInt("Perfect3", 2);
    store().setInt("FirstPosition3", 1);
    enter();
    scene.modes->Select_Level(4);
    EXPECT_EQ(starPictures(), (std::vector<std::string>{"fillStar", "emptyStar", "fillStar"}));
    // Also counts from 1: this reads the keys ending in 0, which are missing, so all three stars
    // go out.
    scene.modes->StarsFunctionality(1);
    EXPECT_EQ(starPictures(), kEmpty);
}

TEST_F(Selection, ButtonNumbersOutsideTheListsAreRefusedWithOneLineAndChangeNothing) {
    enter();
    // Starts after enter(), so the four lines counted below come from the four refused calls
    // alone.
    engine::LogCapture log;
    scene.modes->Select_Level(0);
    // With ten levels, 0 and 11 lie just outside the valid 1 to 10; for the four modes, 5 is the
    // first number too high.
    scene.modes->Select_Level(11);
    scene.modes->Select_Mode(5);
    scene.modes->StarsFunctionality(0);
    EXPECT_EQ(log.lines().size(), 4u);
    EXPECT_FALSE(store().hasKey("No"));
    EXPECT_EQ(store().getInt("CurrentMode"), 0);
    // This 0 was stored at start, so it shows that the refused calls did not overwrite the
    // selection.
    EXPECT_EQ(store().getInt("CurrentLevel0"), 0);
    EXPECT_FALSE(scene.selectLevel->activeSelf());
}

}  // namespace
