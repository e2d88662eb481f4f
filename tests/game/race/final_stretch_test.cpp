// Sprint zones switch the rivals' sprint; the final-stretch watcher shows its banner, enters its racer in
// the finishing list at the finish, shows the player's finish view at once and asks for the outcome when
// the field is complete.
#include <gtest/gtest.h>

#include "engine/log.hpp"
#include "game/race/FinalSprint.hpp"
#include "game/race/Sprint.hpp"
#include "game/scene_names.hpp"
#include "tests/game/race/race_scene_fixture.hpp"
#include "tests/support/case_names.hpp"
#include "tests/support/course_pieces.hpp"

using namespace race_testing;
using testing_support::TestWorld;

namespace {

using testing_support::kPhysicsStep;

// A zone at x 8..12 and a body moved by hand, as in the turn-zone tests.
struct Zones : ::testing::Test {
    TestWorld w;
    Object* rival = nullptr;
    Object* player = nullptr;
    Object* banner = nullptr;
    game::FinalSprint* watcher = nullptr;
    int sprints = 0, sprintEnds = 0, playerSprints = 0;

    void SetUp() override {
        w->build([&](engine::World& world) {
            rival = &horse(world, game::names::kAntonio, {game::tag::kAi});
            auto& events = *rival->getComponent<packages::EnableDisableEvents>();
            events.onEnableEvent.addListener([this] { ++sprints; });
            events.onDisableEvent.addListener([this] { ++sprintEnds; });
            // The player's horse carries the same switch but no "Ai" tag ("ai" does not match).
            player = &horse(world, "Player", {"ai"});
            player->getComponent<packages::EnableDisableEvents>()->onEnableEvent.addListener(
                [this] { ++playerSprints; });
            banner = &world.createObject("FinalSprintText");
            banner->setActive(false);
            auto& below = world.createObject("watcher", rival);
            below.addComponent<engine::BoxCollider>().size = {0.5f, 0.5f, 0.5f};
            watcher = &below.addComponent<game::FinalSprint>();
            watcher->Final_Sprint_Text = banner;
            testing_support::triggerZone(world, "sprint zone", "Untagged", 10.0f)
                .addComponent<game::Sprint>();
            testing_support::triggerZone(world, "final stretch", game::tag::kFinalSprint, 30.0f);
        });
        w.frames(1, kPhysicsStep);
    }
    static Object& horse(engine::World& world, const char* name, std::vector<std::string> tags) {
        Object& h = world.createObject(name);
        h.transform().setPosition({0, 0, 0});
        h.addComponent<engine::Body>();
        h.addComponent<engine::BoxCollider>();
        h.addComponent<game::MultiTags>().tags = std::move(tags);
        h.addComponent<packages::EnableDisableEvents>().setEnabled(false);
        return h;
    }
    void moveTo(Object& o, float x) {
        o.transform().setPosition({x, 0, 0});
        w.frames(1, kPhysicsStep);
    }
};

TEST_F(Zones, ARivalSprintsWhileInsideASprintZoneAndThePlayerPassesUntouched) {
    moveTo(*rival, 10.0f);
    EXPECT_EQ(sprints, 1);
    EXPECT_TRUE(rival->getComponent<packages::EnableDisableEvents>()->enabled());
    moveTo(*rival, 11.0f);  // staying inside raises nothing more
    EXPECT_EQ(sprints, 1);
    moveTo(*rival, 20.0f);
    EXPECT_EQ(sprintEnds, 1);
    EXPECT_FALSE(rival->getComponent<packages::EnableDisableEvents>()->enabled());

    moveTo(*player, 10.0f);
    moveTo(*player, 20.0f);
    EXPECT_EQ(playerSprints, 0);
    EXPECT_FALSE(player->getComponent<packages::EnableDisableEvents>()->enabled());
}

TEST_F(Zones, TheFinalSprintBannerHidesThreeSecondsAfterTheEarliestEntry) {
    // Frames of one physics step each, counted: 50 frames are 1 s.
    moveTo(*rival, 30.0f);
    EXPECT_TRUE(banner->activeSelf());
    w.frames(98, kPhysicsStep);
    moveTo(*rival, 50.0f);
    moveTo(*rival, 30.0f);  // a second entry, 2 s after the first
    EXPECT_TRUE(banner->activeSelf());
    w.frames(48, kPhysicsStep);
    EXPECT_TRUE(banner->activeSelf());
    w.frames(3, kPhysicsStep);
    EXPECT_FALSE(banner->activeSelf());  // 3 s after the first entry ...
    w.frames(150, kPhysicsStep);
    EXPECT_FALSE(banner->activeSelf());  // ... and the second entry's hide was dropped
    EXPECT_FALSE(watcher->isInvoking(&game::FinalSprint::DeactiveFinalSprint));
}

TEST_F(Zones, AWatcherWithoutABannerDoesNothingInTheFinalStretch) {
    watcher->Final_Sprint_Text = nullptr;
    moveTo(*rival, 30.0f);
    EXPECT_FALSE(banner->activeSelf());
    EXPECT_FALSE(watcher->isInvoking(&game::FinalSprint::DeactiveFinalSprint));
}

// --- the finish in a real race ---------------------------------------------------------------------

struct FinishCase {
    const char* name;
    int winPosition;                      // LevelWinPosition of every level
    float antonio, hugo, brayden, diego;  // the rivals' paces; the player runs at 12
    int place;                            // the player's finishing position
    bool won;
    friend void PrintTo(const FinishCase& c, std::ostream* os) { *os << c.name; }
};

class Finish : public RaceTest, public ::testing::WithParamInterface<FinishCase> {};

TEST_P(Finish, ThePlayersCrossingShowsTheFinishViewAndTheLastCrossingAsksForTheOutcome) {
    const FinishCase c = GetParam();
    RaceSceneOptions options;
    options.winPosition = c.winPosition;
    RaceScene scene = makeRaceScene(*w, options);
    setRivalPaces(scene, c.antonio, c.hugo, c.brayden, c.diego);
    releaseWithTap(w, scene);
    game::GameManager& game = *scene.gameManager;
    auto outcomePending = [&] {
        return game.isInvoking(&game::GameManager::Win_Dialogue) ||
               game.isInvoking(&game::GameManager::Loose_Dialogue);
    };

    ASSERT_TRUE(stepUntil(w, [&] { return scene.levelManager->playerTempPosition != 0; }));
    EXPECT_EQ(scene.levelManager->playerTempPosition, c.place);
    EXPECT_TRUE(scene.extraCanvas->enabled());
    EXPECT_TRUE(scene.scoreCard->enabled());
    EXPECT_EQ(scene.winText->activeSelf(), c.won);
    EXPECT_EQ(scene.looseText->activeSelf(), !c.won);
    EXPECT_TRUE(scene.lower[0].watcher->alreadyChecked);
    // The outcome waits for the last racer; when that is the player, it comes in the same crossing.
    EXPECT_EQ(outcomePending(), c.place == 5);

    if (c.won) scene.winText->setActive(false);  // so that the last crossing's finish view shows
    ASSERT_TRUE(stepUntil(w, [&] { return finishedCount(scene) == 5; }));
    EXPECT_TRUE(
        game.isInvoking(c.won ? &game::GameManager::Win_Dialogue : &game::GameManager::Loose_Dialogue));
    EXPECT_EQ(scene.winText->activeSelf(), c.won);
    const Ref<Object>& screen = c.won ? scene.winScreen : scene.looseScreen;
    w.seconds((c.won ? 4.0 : 3.0) - 0.1);
    EXPECT_FALSE(RaceScene::shown(screen));
    w.seconds(0.15);
    EXPECT_TRUE(RaceScene::shown(screen));
    EXPECT_FALSE(RaceScene::shown(c.won ? scene.looseScreen : scene.winScreen));
}

INSTANTIATE_TEST_SUITE_P(Places, Finish,
                         ::testing::Values(FinishCase{"first_wins", 1, 8, 9, 5, 7, 1, true},
                                           FinishCase{"second_of_three_wins", 3, 8, 24, 5, 7, 2, true},
                                           FinishCase{"second_of_one_loses", 1, 8, 24, 5, 7, 2, false},
                                           FinishCase{"last_loses", 3, 20, 24, 16, 18, 5, false}),
                         testing_support::CaseName());

TEST_F(RaceTest, ARacerCrossingTheFinishAgainIsNotEnteredAgain) {
    RaceScene scene = makeRaceScene(*w);
    setRivalPaces(scene, 8.0f, 24.0f, 5.0f, 7.0f);
    releaseWithTap(w, scene);
    ASSERT_TRUE(stepUntil(w, [&] { return finishedCount(scene) == 1; }));
    packages::HorseLocomotion& hugo = *scene.rival("Hugo").locomotion();
    ASSERT_TRUE(stepUntil(w, [&] { return !hugo.running(); }));  // stopped at the end of the run-out

    // Hugo is led back before the finish and through it again.
    engine::LogCapture log;
    const packages::CoursePath& path = *w->findObjectOfType<packages::CoursePath>();
    const float line = path.raceLength();  // the finish stands where the run-out begins
    hugo.transform().setPosition(path.pointAt(line - 8.0f));
    w.frames(2);
    hugo.transform().setPosition(path.pointAt(line + 1.0f));
    w.frames(2);
    EXPECT_EQ(finishedCount(scene), 1u);
    EXPECT_TRUE(log.contains("Hugo has already finished"));

    // The field completes with the real last arrival, and the outcome is asked for once.
    ASSERT_TRUE(stepUntil(w, [&] { return finishedCount(scene) == 5; }));
    EXPECT_EQ(scene.playerName[4]->text, "Brayden");
    EXPECT_TRUE(scene.gameManager->isInvoking(&game::GameManager::Win_Dialogue));
}

TEST_F(RaceTest, AFieldCompleteWithoutThePlayerIsNoWin) {
    // The scene counts one rival too few: the field is complete on the fourth arrival.
    RaceScene scene = makeRaceScene(*w);
    scene.levelManager->AiHorsesCount = 3;
    setRivalPaces(scene, 20.0f, 24.0f, 16.0f, 18.0f);
    engine::LogCapture log;
    releaseWithTap(w, scene);
    ASSERT_TRUE(stepUntil(w, [&] { return finishedCount(scene) == 4; }));
    EXPECT_TRUE(scene.gameManager->isInvoking(&game::GameManager::Loose_Dialogue));
    EXPECT_TRUE(log.contains("the field is complete with 4 racers but the player has not finished"));
}

}  // namespace
