// What the race's screens tell the player: the live position with the field's size, the field on the
// progress strip, the stamina left on the sprint button, the stars and coins of a win one by one, and
// the place a loss needed, and the place the player finished in on either screen.
#include <gtest/gtest.h>

#include <set>

#include "game/race/GameManager.hpp"
#include "game/race/LevelManager.hpp"
#include "game/race/StartRace.hpp"
#include "packages/animal_controller/HorseLocomotion.hpp"
#include "packages/animal_controller/SprintButton.hpp"
#include "tests/content/real_scene.hpp"

namespace {

using testing_support::RealScene;

TEST(RaceHud, ThePositionCountsTheFieldAndEveryMarkerRunsAlongTheStrip) {
    RealScene race(content::kRaceScene);
    const engine::Image* track = race.component<engine::Image>("Progress Track");
    ASSERT_TRUE(track);
    const char* markers[] = {"Player Tag", "Antonio Tag", "Hugo Tag", "Brayden Tag", "Diego Tag"};
    for (const char* m : markers)  // on their start marks: side by side from the strip's start
        EXPECT_LT(race.component<engine::Image>(m)->rect.x, track->rect.x + 5 * 100) << m;
    race.w.seconds(20);  // the start releases the field by itself
    // The order after 20 seconds is left open, so any of the five places will do, but the text
    // must match one of them exactly, field size included.
    const std::set<std::string> places{"1st / 5", "2nd / 5", "3rd / 5", "4th / 5", "5th / 5"};
    EXPECT_TRUE(places.count(race.text("currPositionText"))) << race.text("currPositionText");
    for (const char* m : markers) {
        const engine::Image* marker = race.component<engine::Image>(m);
        EXPECT_GT(marker->rect.x, track->rect.x + 40) << m << " has not moved along the strip";
        // The right edge is x plus width, so the whole marker has to stay on the strip, not just
        // its left edge.
        EXPECT_LE(marker->rect.x + marker->rect.width, track->rect.x + track->rect.width) << m;
        // Its initial moves with it.
        EXPECT_FLOAT_EQ(race.component<engine::Text>(m)->rect.x, marker->rect.x) << m;
    }
}

TEST(RaceHud, TheStaminaBarShowsTheShareOfSprintLeft) {
    RealScene race(content::kRaceScene);
    race.w.seconds(12);
    packages::SprintButton* sprint = nullptr;
    // Only a button that is active and enabled counts. If none is, the pointer stays null and the
    // assertion below stops the test before it is dereferenced.
    for (auto* b : race.world().findObjectsOfType<packages::SprintButton>())
        if (b->isActiveAndEnabled()) sprint = b;
    ASSERT_TRUE(sprint);
    ASSERT_TRUE(sprint->staminaBar);
    // Read before the button is held, while the bar is at 1, so this is the full amount that the
    // later share is divided by.
    const float full = sprint->stamina;
    EXPECT_FLOAT_EQ(sprint->staminaBar->fillAmount, 1.0f);
    sprint->hold(true);
    race.w.seconds(2);
    EXPECT_NEAR(sprint->staminaBar->fillAmount, sprint->stamina / full, 1e-4f);
    // Without this check the comparison above could pass with nothing drained, at 1 = 1. More than
    // a fifth of the stamina must be gone after two seconds of holding.
    EXPECT_LT(sprint->staminaBar->fillAmount, 0.8f);
}

TEST(ResultScreens, TheWinLightsItsStarsOneByOneAndCountsTheCoinsUp) {
    RealScene race(content::kRaceScene, [](engine::World& w) { w.settings().setInt("FirstPosition0", 1); });
    game::GameManager::instacne->Win_Dialogue();
    // Read before any frame runs, so the earned text must hold the full total at once. It is the
    // target that the separate "Coins Count" text climbs to.
    const int earned = std::stoi(race.text("TotalEarningCoins_Text"));
    const bool perfect = race.world().settings().getInt("Perfect0") == 1;
    const char* stars[] = {"Result Star Perfect start", "Result Star Win", "Result Star 1st place"};
    auto lit = [&](int i) { return race.component<engine::Image>(stars[i])->picture == "fillStar"; };
    race.w.seconds(0.25);
    EXPECT_FALSE(lit(0) || lit(1) || lit(2)) << "the stars light one by one, none at once";
    // The substr(1) drops the leading "+" before parsing. The strict comparison also means the win
    // must earn more than zero coins.
    EXPECT_LT(std::stoi(race.text("Coins Count").substr(1)), earned);
    race.w.seconds(0.85);  // 1.1 s in
    // The first star follows the saved Perfect0 flag, so the test holds with or without a perfect
    // start. The checkpoints fall at 0.25, 1.1 and 1.7 seconds, and the win and first-place stars
    // are expected at the same times in either case.
    EXPECT_EQ(lit(0), perfect);
    EXPECT_TRUE(lit(1));
    EXPECT_FALSE(lit(2));
    race.w.seconds(0.6);
    EXPECT_TRUE(lit(2));
    EXPECT_EQ(race.text("Coins Count"), "+" + std::to_string(earned));
    EXPECT_EQ(race.text("TotalEarningCoins_Text"), std::to_string(earned))
        << "the earned text keeps its value";
}

TEST(ResultScreens, TheLossSaysWhichPlaceWasNeeded) {
    struct Case {
        int level;
        const char* says;
    };
    // Levels are stored from 0, so the cases are the first and the sixth level. Each gets a scene
    // of its own, with the level written to the settings through the setup function.
    for (const Case c :
         {Case{0, "You needed 4th place or better."}, Case{5, "You needed 3rd place or better."}}) {
        RealScene race(content::kRaceScene,
                       [&](engine::World& w) { w.settings().setInt("CurrentLevel0", c.level); });
        game::GameManager::instacne->Loose_Dialogue();
        race.w.frames(1);
        EXPECT_EQ(race.text("Needed_Text"), c.says) << "level " << c.level + 1;
    }
}

TEST(ResultScreens, BothScreensSayThePlaceThePlayerFinishedIn) {
    struct Case {
        bool win;
        int rivalsAhead;
        const char* says;
    };
    for (const Case c : {Case{true, 0, "You finished 1st"}, Case{true, 2, "You finished 3rd"},
                         Case{false, 4, "You finished 5th"}}) {
        RealScene race(content::kRaceScene);
        game::LevelManager& levels = *game::LevelManager::instacne;
        const char* rivals[] = {"Antonio", "Hugo", "Brayden", "Diego"};
        // Racers enter the finishing list in order of arrival, so the player's place is
        // rivalsAhead + 1: 0 gives 1st, 2 gives 3rd, 4 gives 5th. The positions are worked out
        // after the list is filled and before the dialogue opens. There are four rival names, so
        // rivalsAhead must not exceed 4.
        for (int i = 0; i < c.rivalsAhead; ++i) levels.AddPlayerIntoList(*race.object(rivals[i]));
        levels.AddPlayerIntoList(*race.object("Player"));
        levels.getplayerListwithPositions();
        c.win ? game::GameManager::instacne->Win_Dialogue() : game::GameManager::instacne->Loose_Dialogue();
        race.w.frames(1);
        EXPECT_EQ(race.text(c.win ? "Win Finished_Text" : "Loss Finished_Text"), c.says);
    }
}

TEST(ScoreCard, EachRowShowsItsFinishersOwnTimeFromTheReleaseAndARacerStillRunningShowsDashes) {
    RealScene race(content::kRaceScene);
    // The player's horse, made fast enough to cross well ahead of the field.
    for (auto* horse : race.world().findObjectsOfType<packages::HorseLocomotion>())
        if (!horse->ridesByItself) horse->speed = horse->sprintSpeed = 40.0f;
    const char* rows[] = {"Time1", "Time2", "Time3", "Time4", "Time5"};
    const game::StartRace& start = *game::StartRace::instance;
    const game::LevelManager& levels = *game::LevelManager::instacne;
    double released = -1;
    std::vector<double> crossed;  // seconds from the release, as each racer enters the finishing list
    for (int frame = 0; frame < 60 * 120 && crossed.size() < 5; ++frame) {
        race.w.frames(1);
        // The timer is first seen running after the frame has been stepped, so one deltaTime is
        // taken off to reach that frame's start. The -1 means not yet released, which makes this
        // happen once.
        if (released < 0 && start.startTimer) released = race.world().time() - race.world().deltaTime();
        // A loop rather than a single test, because several racers may enter the list in one frame
        // and each needs an entry. That keeps crossed[k] matched to the racer in row k + 1.
        while (crossed.size() < levels.playerPoswithnames.size())
            crossed.push_back(race.world().time() - released);
        // Repeated on every frame in which exactly one racer has finished. It relies on the player
        // being first, which the raised speed above is there to ensure; the other four rows must
        // still show dashes.
        if (crossed.size() == 1) {
            ASSERT_TRUE(race.shown("ScoreCard_Canvas"));
            EXPECT_EQ(race.text("Time1"), race.text("Time_Text")) << "the player's own row is its time";
            for (int k = 1; k < 5; ++k) EXPECT_EQ(race.text(rows[k]), "--:--") << rows[k];
        }
    }
    ASSERT_EQ(crossed.size(), 5u);
    for (int k = 0; k < 5; ++k) {
        const std::string shown = race.text(rows[k]);
        ASSERT_EQ(shown.size(), 5u) << rows[k] << " reads " << shown;
        // Minutes come from the first two characters and seconds from the last two: "01:05" gives
        // 1 * 60 + 5 = 65. The length check above keeps both substr calls in range. The card shows
        // whole seconds while crossed has fractions, hence the tolerance of one second.
        const int seconds = std::stoi(shown.substr(0, 2)) * 60 + std::stoi(shown.substr(3, 2));
        EXPECT_NEAR(seconds, crossed[k], 1.0) << rows[k] << " reads " << shown;
    }
    // Checked again with the whole field in: the player's row and the race clock must still agree
    // after the rivals have finished.
    EXPECT_EQ(race.text("Time1"), race.text("Time_Text"));
}

TEST(BestTimes, OnlyAWinSetsALevelsRecordEachModeItsOwnAndTheWinScreenSaysWhenItFalls) {
    struct Race {
        int mode;
        bool win;
        float seconds;
        const char* says;  // on the win screen
        float best;        // the mode's record for the level afterwards
    };
    // The rows run in order against one store, so each expected best depends on the rows before
    // it. In mode 0 the record goes 40, stays 40 after the 45 and after the lost 30, then drops to
    // 38.5.
    const Race races[] = {
        {0, true, 40.0f, "New record!", 40.0f},  // the first win sets it
        {0, true, 45.0f, "", 40.0f},             // slower
        {0, false, 30.0f, "", 40.0f},            // a loss sets none, however fast
        {0, true, 38.5f, "New record!", 38.5f},  // faster
        {1, true, 50.0f, "New record!", 50.0f},  // another mode keeps its own
    };
    RealScene race(content::kRaceScene);
    engine::SettingsStore& store = race.world().settings();
    for (const Race& r : races) {
        // The mode is set before the reload so that the new race starts with it. The world stays
        // the same, which carries the records from one row to the next.
        store.setInt("CurrentMode", r.mode);
        race.world().loadSceneNow(content::kRaceScene);
        race.w.frames(1);
        // The timer is overwritten with no frame run before the dialogue opens, so the result is
        // judged on exactly this time.
        game::StartRace::instance->timer = r.seconds;
        r.win ? game::GameManager::instacne->Win_Dialogue() : game::GameManager::instacne->Loose_Dialogue();
        race.w.frames(1);
        const std::string what = "mode " + std::to_string(r.mode) + ", " + std::to_string(r.seconds) + " s";
        if (r.win) {
            EXPECT_EQ(race.text("Win NewRecord_Text"), r.says) << what;
        }
        // The key is made of the mode and the level, so mode 1 on the first level is stored under
        // BestTime1_0.
        EXPECT_FLOAT_EQ(store.getFloat("BestTime" + std::to_string(r.mode) + "_0"), r.best) << what;
    }
    // The last row wrote a slower 50 seconds for mode 1, and this shows that mode 0's record was
    // left alone.
    EXPECT_FLOAT_EQ(store.getFloat("BestTime0_0"), 38.5f);
}

}  // namespace
