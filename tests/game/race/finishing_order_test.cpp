// The finishing list: racers enter it as they cross the finish, the score card's rows fill in arrival
// order with the player's row in yellow, and the first-place key is written when the player is in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log.hpp"
#include "tests/game/race/race_scene_fixture.hpp"

using namespace race_testing;

namespace {

const engine::Color kYellow{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};

struct FinishingOrder : RaceTest {};

std::vector<std::string> rowNames(const RaceScene& scene) {
    std::vector<std::string> names;
    for (const auto& row : scene.playerName)
        if (row->object().activeSelf()) names.push_back(row->text);
    return names;
}

TEST_F(FinishingOrder, HugoPlayerAntonioDiegoBraydenFillTheRowsInArrivalOrder) {
    chooseRace(*w, 3, 4, 0);
    w->settings().setInt("FirstPosition4", 1);  // an earlier first place on level index 4 of another mode
    RaceScene scene = makeRaceScene(*w);
    setRivalPaces(scene, 8.0f, 24.0f, 5.0f, 7.0f);  // the player runs at 12
    releaseWithTap(w, scene, 0.7f);
    scene.gameplay->setActive(true);  // the race sound, as the automatic start shows it
    game::LevelManager& levels = *scene.levelManager;
    const PlayerModel& player = scene.lower[0];

    // Hugo first: his row and marker; the player, second on the course, is untouched.
    ASSERT_TRUE(stepUntil(w, [&] { return finishedCount(scene) == 1; }));
    EXPECT_EQ(scene.positionDisplay->getComponent<engine::Text>()->text, "2nd / 5");
    EXPECT_EQ(rowNames(scene), (std::vector<std::string>{"Hugo"}));
    EXPECT_EQ(scene.positionNo[0]->text, "1");
    EXPECT_FALSE(scene.rival("Hugo").marker->activeSelf());
    EXPECT_TRUE(scene.rival("Antonio").marker->activeSelf());
    EXPECT_EQ(levels.playerTempPosition, 0);
    EXPECT_TRUE(player.inner->activeSelf());
    EXPECT_TRUE(scene.gameplay->activeSelf());
    EXPECT_EQ(w->settings().getInt("FirstPosition4"), 1);

    // The player second: a yellow row, the object inside the horse and the race sound hidden.
    engine::LogCapture log;
    ASSERT_TRUE(stepUntil(w, [&] { return finishedCount(scene) == 2; }));
    EXPECT_EQ(levels.playerTempPosition, 2);
    EXPECT_EQ(scene.playerName[1]->text, "Player");
    EXPECT_EQ(scene.positionNo[1]->color, kYellow);
    EXPECT_EQ(scene.playerName[1]->color, kYellow);
    EXPECT_EQ(scene.playerName[0]->color, engine::Color::white());
    EXPECT_FALSE(player.inner->activeSelf());
    EXPECT_FALSE(scene.gameplay->activeSelf());
    EXPECT_EQ(w->settings().getInt("FirstPosition4"), 0);
    EXPECT_TRUE(log.contains("player name  Player   comes at Position   2"));
    EXPECT_TRUE(log.contains("other player name    Hugo   comes at Position  1"));

    ASSERT_TRUE(stepUntil(w, [&] { return finishedCount(scene) == 4; }));
    EXPECT_FALSE(levels.checkTotalHorses());
    ASSERT_TRUE(stepUntil(w, [&] { return finishedCount(scene) == 5; }));
    EXPECT_TRUE(levels.checkTotalHorses());
    EXPECT_EQ(rowNames(scene), (std::vector<std::string>{"Hugo", "Player", "Antonio", "Diego", "Brayden"}));
    for (int row = 0; row < 5; ++row) {
        EXPECT_EQ(scene.positionNo[static_cast<size_t>(row)]->text, std::to_string(row + 1));
        if (row != 1) {
            EXPECT_EQ(scene.positionNo[static_cast<size_t>(row)]->color, engine::Color::white());
        }
    }
    for (const Rival& r : scene.rivals) EXPECT_FALSE(r.marker->activeSelf()) << r.horse->name();
    EXPECT_EQ(levels.playerTempPosition, 2);
    EXPECT_EQ(w->settings().getInt("FirstPosition4"), 0);
}

// The list's operations called as the final stretch calls them, on a scene whose horses stand still.
struct FinishingList : RaceTest {
    RaceScene scene;
    void SetUp() override {
        RaceTest::SetUp();
        chooseRace(*w, 0, 6, 0);
        scene = makeRaceScene(*w);
        w.frames(1);
    }
    Object& racer(const std::string& name) {
        return name == "Player" ? *scene.upper[0].racer : *scene.rival(name).horse;
    }
    void arrive(const std::string& name) {
        scene.levelManager->AddPlayerIntoList(racer(name));
        scene.levelManager->getplayerListwithPositions();
    }
};

TEST_F(FinishingList, ThePlayerFirstEarnsTheFirstPlaceKeyAtOnce) {
    arrive("Player");
    EXPECT_EQ(w->settings().getInt("FirstPosition6"), 1);
    arrive("Hugo");
    arrive("Diego");
    EXPECT_EQ(w->settings().getInt("FirstPosition6"), 1);
    EXPECT_EQ(scene.levelManager->playerTempPosition, 1);
}

TEST_F(FinishingList, RebuildingWithNoNewArrivalChangesNoRowOrKey) {
    arrive("Antonio");
    arrive("Player");
    w->settings().setInt("FirstPosition6", 7);  // so that a second write would show
    scene.playerName[0]->text = "changed";
    scene.levelManager->getplayerListwithPositions();
    EXPECT_EQ(scene.playerName[0]->text, "Antonio");
    EXPECT_EQ(scene.playerName[1]->text, "Player");
    EXPECT_EQ(scene.levelManager->playerTempPosition, 2);
    EXPECT_EQ(w->settings().getInt("FirstPosition6"), 0);
}

TEST_F(FinishingList, ARacerIsEnteredOnce) {
    engine::LogCapture log;
    arrive("Hugo");
    EXPECT_FALSE(scene.levelManager->AddPlayerIntoList(racer("Hugo")));
    EXPECT_TRUE(log.contains("LevelManager: Hugo has already finished; crossing again is not counted"));
    EXPECT_EQ(finishedCount(scene), 1u);
}

TEST_F(FinishingList, AnUnknownNameGetsARowAndHidesNothing) {
    Object& stranger = w->createObject("Stranger");
    scene.levelManager->AddPlayerIntoList(stranger);
    scene.levelManager->getplayerListwithPositions();
    EXPECT_EQ(scene.playerName[0]->text, "Stranger");
    EXPECT_TRUE(scene.playerName[0]->object().activeSelf());
    for (const Rival& r : scene.rivals) EXPECT_TRUE(r.marker->activeSelf()) << r.horse->name();
}

}  // namespace
