// Race setup: the chosen horse model for the level's tier, the level's layout and start marks, the
// level number, and what a damaged store does.
#include "game/race/LevelManager.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/log.hpp"
#include "tests/game/race/race_scene_fixture.hpp"
#include "tests/support/case_names.hpp"

using namespace race_testing;
using testing_support::TestWorld;

namespace {

// Describes one race to set up and what should remain of it. Each case stores a level and a horse,
// builds the race scene, and checks the chosen model first at creation and again after a frame,
// when the rejected candidates have been removed. Levels and horses count from 0, while the shown
// text counts from 1. The upper flag says which of the two model sets the level should draw from.
struct TierCase {
    int level;
    int horse;
    bool upper;
    const char* shown;
    // GoogleTest finds this friend through the argument type and uses it to describe the case in
    // its messages.
    friend void PrintTo(const TierCase& c, std::ostream* os) {
        *os << "level " << c.level << " horse " << c.horse;
    }
};

class RaceSetupTier : public ::testing::TestWithParam<TierCase> {};

TEST_P(RaceSetupTier, KeepsOnlyTheSelectedHorsesModelAndButtonOfTheLevelsTier) {
    const TierCase c = GetParam();
    TestWorld w;
    // The choice must be stored before the scene is built, since the model is already picked when
    // makeRaceScene returns.
    chooseRace(*w, 0, c.level, c.horse);
    RaceScene scene = makeRaceScene(*w);
    // The same horse index is valid in both sets; the tier decides which one it points into. Level
    // 5 with horse 2 gives upper[2], level 4 with horse 2 gives lower[2].
    const PlayerModel& chosen = (c.upper ? scene.upper : scene.lower)[static_cast<size_t>(c.horse)];

    // At creation: the chosen model is Horse entry 0 and the only active candidate; its button is hidden.
    EXPECT_EQ(scene.playerHorse(), chosen.model.get());
    EXPECT_TRUE(chosen.model->activeSelf());
    EXPECT_FALSE(chosen.sprintButton->activeSelf());
    EXPECT_EQ(packages::OrbitCamera::instance->rotationCentre.get(), &chosen.model->transform());
    // Until the end of the frame the others are still there.
    EXPECT_TRUE(scene.upper[0].model || scene.lower[0].model);

    // One frame completes the removals and lets the start sequence take over the button and
    // starter of the surviving horse.
    w.frames(1);
    EXPECT_EQ(scene.startRace->sprintButton.get(), chosen.sprintButton.get());
    EXPECT_EQ(scene.startRace->AiHorse[0].get(), chosen.starter.get());
    EXPECT_EQ(scene.levelNo->text, c.shown);
    for (int tier = 0; tier < 2; ++tier)
        for (int i = 0; i < 4; ++i) {
            const PlayerModel& m = (tier == 0 ? scene.upper : scene.lower)[static_cast<size_t>(i)];
            // True for one of the eight combinations. With level 5 and horse 2 that is tier 0, the
            // upper set, at index 2; the other seven models and buttons must test as empty.
            const bool kept = i == c.horse && (tier == 0) == c.upper;
            EXPECT_EQ(static_cast<bool>(m.model), kept) << "tier " << tier << " horse " << i;
            EXPECT_EQ(static_cast<bool>(m.sprintButton), kept) << "tier " << tier << " button " << i;
        }
}

// Levels 4 and 5 sit on either side of the tier change, and 0 and 9 are the two ends of the range.
INSTANTIATE_TEST_SUITE_P(Levels, RaceSetupTier,
                         ::testing::Values(TierCase{0, 0, false, "Level 1"}, TierCase{4, 2, false, "Level 5"},
                                           TierCase{5, 2, true, "Level 6"}, TierCase{9, 3, true, "Level 10"}),
                         testing_support::CaseName());

TEST(RaceSetup, ShowsTheCurrentModesLevelAndPutsEveryHorseOnItsMarks) {
    TestWorld w;
    // A decoy for another mode: the race below is in mode 1, so reading this key by mistake would
    // show "Level 8" instead of "Level 4".
    w->settings().setInt("CurrentLevel0", 7);
    chooseRace(*w, 1, 3, 1);
    RaceScene scene = makeRaceScene(*w);
    w.frames(1);
    ASSERT_EQ(scene.levels.size(), 10u);
    for (int k = 0; k < 10; ++k) {
        // Only the raced level's layout is built, and shown.
        const Object* layout = scene.levels[static_cast<size_t>(k)].get();
        EXPECT_EQ(layout != nullptr, k == 3) << "layout " << k;
        if (layout) {
            EXPECT_TRUE(layout->activeSelf());
        }
        EXPECT_EQ(scene.statementTexts[static_cast<size_t>(k)]->object().activeSelf(), k == 3)
            << "statement " << k;
    }
    EXPECT_TRUE(scene.statements->activeSelf());
    EXPECT_EQ(scene.levelNo->text, "Level 4");
    // The first child of a layout holds the start marks, in the same order as the Horse array,
    // whose entry 0 is the player.
    Object* marks = scene.levels[3]->child(0);
    const auto& horses = scene.levelManager->Horse;
    ASSERT_EQ(horses.size(), 5u);
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(horses[static_cast<size_t>(k)]->transform().position(),
                  marks->child(k)->transform().position())
            << "horse " << k;
}

// A stored level changed after the scene was built (as a script or another copy can) is raced all the
// same: its layout is built at the start, shown alone, and the horses stand on its marks.
TEST(RaceSetup, ALevelStoredAfterTheSceneWasBuiltGetsItsLayoutAtTheStart) {
    TestWorld w;
    chooseRace(*w, 0, 3, 0);
    RaceScene scene = makeRaceScene(*w);
    // Written between building the scene and its first frame, so the level read at creation and
    // the one read at the start differ.
    w->settings().setInt("CurrentLevel0", 6);
    w.frames(1);
    const auto& layouts = scene.levelManager->Level;
    ASSERT_NE(layouts[6].get(), nullptr);
    EXPECT_TRUE(layouts[6]->activeSelf());
    // Layout 3 was built with the scene and still exists, so it has to be hidden rather than
    // merely left out.
    EXPECT_FALSE(layouts[3]->activeSelf());
    EXPECT_EQ(scene.levelNo->text, "Level 7");
    Object* marks = layouts[6]->child(0);
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(scene.levelManager->Horse[static_cast<size_t>(k)]->transform().position(),
                  marks->child(k)->transform().position())
            << "horse " << k;
}

TEST(RaceSetup, HidesTheStatementAndAllHorsesOnRequest) {
    TestWorld w;
    // Nothing is stored first, so the race falls on level 0, whose statement is the one checked
    // below.
    RaceScene scene = makeRaceScene(*w);
    w.frames(1);
    scene.levelManager->deactive_LevelStatement();
    EXPECT_FALSE(scene.statementTexts[0]->object().activeSelf());
    EXPECT_FALSE(scene.statements->activeSelf());
    scene.levelManager->deactive_All_Horses();
    // Covers the player's horse too, as entry 0 of the same array.
    for (const auto& horse : scene.levelManager->Horse) EXPECT_FALSE(horse->activeSelf());
}

TEST(RaceSetup, PlayLevelWritesTheModesLevelAndReloadsTheRaceOnIt) {
    TestWorld w;
    chooseRace(*w, 2, 0, 0);
    RaceScene scene;
    // The build list keeps a reference to scene and fills it again on a reload, which is why the
    // last check can compare the new manager with scene.upper.
    useRaceBuildList(*w, scene);
    game::LevelManager* first = game::LevelManager::instacne.get();
    ASSERT_NE(first, nullptr);
    w.frames(1);
    first->Play_Level(6);
    EXPECT_EQ(w->settings().getInt("CurrentLevel2"), 6);
    w.frames(2);
    // Fetched again because the reload creates a new manager; first belongs to the scene that was
    // left and must not be used from here on.
    game::LevelManager* second = game::LevelManager::instacne.get();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(w->activeSceneIndex(), 2);
    EXPECT_EQ(second->LevelNo_Text->text, "Level 7");
    // Level 6 lies in the upper tier although the race began at level 0, so the reload must have
    // picked the model afresh.
    EXPECT_EQ(second->Horse[0].get(), scene.upper[0].model.get());
}

// A damaged or hand-edited store: the race plays level 1 with the first store horse, and says so once.
struct DamagedCase {
    int level;
    int horse;
    const char* line;
    friend void PrintTo(const DamagedCase& c, std::ostream* os) {
        *os << "level " << c.level << " horse " << c.horse;
    }
};

class DamagedStore : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedStore, FallsBackToTheFirstEntryAndLogsOneLine) {
    const DamagedCase c = GetParam();
    TestWorld w;
    chooseRace(*w, 0, c.level, c.horse);
    // Capturing starts before the scene is built so that a line logged during creation is counted
    // as well.
    engine::LogCapture log;
    RaceScene scene = makeRaceScene(*w);
    w.frames(1);
    // The race is carried through the countdown, a good tap and a second of running, which gives
    // later uses of the bad value a chance to fail or to log again.
    scene.startRace->OpenGates();
    w.seconds(3.1);
    tapAt(scene, 0.7f);
    w.seconds(1);

    EXPECT_EQ(scene.playerHorse(), scene.lower[0].model.get());
    EXPECT_EQ(scene.levelNo->text, "Level 1");
    EXPECT_TRUE(scene.levels[0]->activeSelf());
    EXPECT_EQ(scene.startRace->sprintButton.get(), scene.lower[0].sprintButton.get());
    EXPECT_TRUE(scene.playerLocomotion()->running());
    const auto damaged = std::count_if(log.lines().begin(), log.lines().end(), [](const std::string& l) {
        return l.find("is outside") != std::string::npos;
    });
    // Each case damages a single key, so more than one line would mean that the same value was
    // reported twice.
    EXPECT_EQ(damaged, 1);
    EXPECT_TRUE(log.contains(c.line)) << "the log line names the key and the value";
}

INSTANTIATE_TEST_SUITE_P(
    Indices, DamagedStore,
    ::testing::Values(
        DamagedCase{0, 99, "LevelManager: stored StoreObject_Selected = 99 is outside 0..5; using 0"},
        DamagedCase{0, -1, "LevelManager: stored StoreObject_Selected = -1 is outside 0..5; using 0"},
        DamagedCase{42, 0, "LevelManager: stored CurrentLevel0 = 42 is outside 0..9; using 0"}),
    testing_support::CaseName());

TEST(RaceSetup, AWronglyWiredSceneIsNamedInOneLine) {
    TestWorld w;
    engine::LogCapture log;
    // The component gets none of its references. They must all be listed in one line, in this
    // order, and the frame that follows must still run.
    w->build([](engine::World& world) { world.createObject("setup").addComponent<game::LevelManager>(); });
    w.frames(1);
    EXPECT_TRUE(
        log.contains("LevelManager on \"setup\": not set: Level, Horse, Player, Player_2, PlayerSprintBtns, "
                     "PlayerSprintBtns_2, StatementsGroup, Level_Statement, LevelNo_Text"));
}

}  // namespace
