// Whole races in real frames, from the release of the horses to the win screen and to the loss screen,
// with every key the race writes, the analytics event, the ads asked for, and the command that leaves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/tables.hpp"
#include "game/race/finish_time.hpp"
#include "sdk/analytics.hpp"
#include "tests/game/race/race_scene_fixture.hpp"
#include "tests/support/ad_request_log.hpp"

using namespace race_testing;

namespace {

using Requests = std::vector<std::string>;

struct RaceToResult : RaceTest {
    RaceScene scene;
    sdk::Analytics analytics;
    game::AdsManager* ads = nullptr;
    engine::SettingsStore& store() { return w->settings(); }
    void load() {
        ads = &openAdGate(*w);
        RaceSceneOptions options;
        options.analytics = &analytics;
        useRaceBuildList(*w, scene, options);
    }
    std::vector<std::string> eventNames() const {
        std::vector<std::string> names;
        for (const auto& e : analytics.events()) names.push_back(e.name);
        return names;
    }
};

TEST_F(RaceToResult, APerfectStartAndFirstPlaceWinAndTheNextLevelLoads) {
    chooseRace(*w, 1, 4, 1);
    store().setInt("UnlockLevel1", 4);
    store().setInt("No", 4);
    store().setInt("Total_Cash", 1000);
    load();
    setRivalPaces(scene, 8.0f, 9.0f, 5.0f, 7.0f);  // all slower than the player's 12
    releaseWithTap(w, scene, 0.7f);

    // The player's crossing: the finish view at once, the outcome not yet.
    ASSERT_TRUE(stepUntil(w, [&] { return scene.levelManager->playerTempPosition != 0; }));
    EXPECT_EQ(scene.levelManager->playerTempPosition, 1);
    EXPECT_TRUE(scene.winText->activeSelf());
    EXPECT_TRUE(scene.scoreCard->enabled());
    EXPECT_FALSE(scene.gameManager->isInvoking(&game::GameManager::Win_Dialogue));
    EXPECT_EQ(store().getInt("FirstPosition4"), 1);
    EXPECT_FALSE(store().hasKey("WinCondition4"));
    const float raceTime = scene.startRace->timer;
    EXPECT_GT(raceTime, 3.0f);

    ASSERT_TRUE(stepUntil(w, [&] { return finishedCount(scene) == 5; }));
    ASSERT_TRUE(stepUntil(
        w, [&] { return RaceScene::shown(scene.winScreen); }, 4.1));
    EXPECT_FLOAT_EQ(scene.startRace->timer, raceTime);  // stopped at the player's finish
    EXPECT_EQ(scene.timeText->text, game::formatTime(game::FinishTime::of(raceTime)));
    // The level's 500 coins and the scene's perfect-start bonus.
    EXPECT_EQ(scene.perfectStartCoins->text, std::to_string(content::kPerfectStartCoins));
    EXPECT_EQ(scene.totalEarningCoins->text, std::to_string(500 + content::kPerfectStartCoins));

    // Every key the win writes, and those it leaves.
    EXPECT_EQ(store().getInt("FirstPosition4"), 1);
    EXPECT_EQ(store().getInt("Perfect4"), 1);
    EXPECT_EQ(store().getInt("WinCondition4"), 1);
    EXPECT_EQ(store().getInt("Total_Cash"), 1000 + 500 + content::kPerfectStartCoins);
    EXPECT_EQ(store().getInt("UnlockLevel1"), 5);
    EXPECT_EQ(store().getInt("Complete4"), 4);
    EXPECT_EQ(store().getInt("CurrentLevel1"), 4);
    EXPECT_EQ(store().getInt("No"), 4);
    EXPECT_FALSE(store().hasKey("UnlockLevel0"));
    EXPECT_FALSE(store().hasKey("skipvideo"));
    EXPECT_EQ(eventNames(), Requests{"win_5horse_2"});
    EXPECT_EQ(testing_support::adRequests(*ads),
              (Requests{"HideLargeBanner", "ShowSequence(0)", "ShowLargeBanner"}));
    EXPECT_TRUE(w->audio().paused());

    // The next level: stored, and the race scene loads on it a second later, its sound back on.
    scene.gameManager->dialogue_Functionality("nextlevel");
    EXPECT_EQ(store().getInt("CurrentLevel1"), 5);
    EXPECT_EQ(store().getInt("No"), 5);
    w.seconds(1.05);
    EXPECT_EQ(w->activeSceneIndex(), 2);
    w.frames(1);
    EXPECT_EQ(scene.levelNo->text, "Level 6");
    EXPECT_EQ(scene.playerHorse(), scene.upper[1].model.get());
    EXPECT_FALSE(w->audio().paused());
    EXPECT_EQ(testing_support::adRequests(*ads).back(), "HideLargeBanner");
}

TEST_F(RaceToResult, AnEarlyStartAndLastPlaceLoseAndTheSkipOpensTheNextLevel) {
    chooseRace(*w, 0, 3, 0);
    store().setInt("UnlockLevel0", 3);
    store().setInt("No", 3);
    store().setInt("Total_Cash", 1000);
    // An earlier win of level index 3 with a perfect start and first place.
    store().setInt("Perfect3", 1);
    store().setInt("WinCondition3", 1);
    store().setInt("FirstPosition3", 1);
    load();
    setRivalPaces(scene, 20.0f, 24.0f, 16.0f, 18.0f);  // all faster than the player's 12
    releaseWithTap(w, scene, 0.3f);

    // The player arrives last: the finish view and the outcome in the same crossing.
    ASSERT_TRUE(stepUntil(w, [&] { return scene.levelManager->playerTempPosition != 0; }));
    EXPECT_EQ(scene.levelManager->playerTempPosition, 5);
    EXPECT_TRUE(scene.looseText->activeSelf());
    EXPECT_TRUE(scene.gameManager->isInvoking(&game::GameManager::Loose_Dialogue));
    EXPECT_EQ(scene.playerName[4]->text, "Player");
    ASSERT_TRUE(stepUntil(
        w, [&] { return RaceScene::shown(scene.looseScreen); }, 3.1));

    EXPECT_EQ(store().getInt("FirstPosition3"), 0);
    EXPECT_EQ(store().getInt("WinCondition3"), 0);
    EXPECT_EQ(store().getInt("Perfect3"), 1);
    EXPECT_EQ(store().getInt("Total_Cash"), 1000);
    EXPECT_EQ(store().getInt("UnlockLevel0"), 3);
    EXPECT_FALSE(store().hasKey("Complete3"));
    EXPECT_EQ(store().getInt("CurrentLevel0"), 3);
    EXPECT_EQ(store().getInt("No"), 3);
    EXPECT_EQ(eventNames(), Requests{"fail_4horse_1"});
    EXPECT_EQ(testing_support::adRequests(*ads),
              (Requests{"HideLargeBanner", "ShowLargeBanner", "ShowSequence(0)"}));

    // The skip control asks for the video with its reward pending; the paid reward skips the level.
    scene.gameManager->skipvideo();
    EXPECT_EQ(store().getInt("skipvideo"), 1);
    EXPECT_EQ(testing_support::adRequests(*ads).back(), "ShowZeltaRewardVideoAd");
    scene.gameManager->dialogue_Functionality("skip");  // as the reward grant calls it
    EXPECT_EQ(store().getInt("UnlockLevel0"), 4);
    EXPECT_EQ(store().getInt("CurrentLevel0"), 4);
    EXPECT_EQ(store().getInt("Complete3"), 3);
    EXPECT_EQ(store().getInt("No"), 4);
    w.seconds(1.05);
    EXPECT_EQ(w->activeSceneIndex(), 2);
    w.frames(1);
    EXPECT_EQ(scene.levelNo->text, "Level 5");
}

}  // namespace
