// The finish view and the win and loss screens: captions and canvases, the camera, the clock and the
// score-card times; the keys and coins a win or a loss writes; the analytics event and the ads asked for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log.hpp"
#include "sdk/analytics.hpp"
#include "tests/game/race/race_scene_fixture.hpp"
#include "tests/support/ad_request_log.hpp"
#include "tests/support/case_names.hpp"

using namespace race_testing;

namespace {

using Requests = std::vector<std::string>;

// A race scene whose race is over: the clock stopped at 75.4 s, the start perfect unless `late`.
struct Result : RaceTest {
    RaceScene scene;
    void make(int mode, int level, int horse, RaceSceneOptions options = {}) {
        chooseRace(*w, mode, level, horse);
        scene = makeRaceScene(*w, options);
        w.frames(1);
        scene.startRace->timer = 75.4f;
        scene.startRace->startTimer = true;
    }
    game::GameManager& game() { return *scene.gameManager; }
    engine::SettingsStore& store() { return w->settings(); }
    // The player crosses the line at the clock's 75.4 s, ahead of every rival.
    void playerCrosses() {
        Object* player = w->find(game::names::kPlayer);
        ASSERT_NE(player, nullptr);
        ASSERT_TRUE(scene.levelManager->AddPlayerIntoList(*player));
    }
    std::vector<std::string> times() const {
        std::vector<std::string> t;
        for (const auto& row : scene.times) t.push_back(row->text);
        return t;
    }
};

// The player's own time in its row, the rivals still running.
const std::vector<std::string> kTimesAt75{"01:15", "--:--", "--:--", "--:--", "--:--"};

// What the race shows after its end: the finish view's captions and canvases, the result screens, and
// which camera runs.
struct Shown {
    bool winText, looseText, particles, extraCanvas, scoreCard, gamePlayUi, winScreen, lossScreen, brain,
        orbit;
    bool operator==(const Shown&) const = default;
    friend void PrintTo(const Shown& s, std::ostream* os) {
        *os << "win text " << s.winText << ", lose text " << s.looseText << ", particles " << s.particles
            << ", extra canvas " << s.extraCanvas << ", score card " << s.scoreCard << ", race interface "
            << s.gamePlayUi << ", win screen " << s.winScreen << ", loss screen " << s.lossScreen
            << ", brain " << s.brain << ", orbit " << s.orbit;
    }
};

struct ResultCase {
    const char* name;
    void (game::GameManager::*finish)();  // the finish view
    Shown finished;
    const char* finishTime;               // the result's time after the finish ("--" untouched)
    void (game::GameManager::*result)();  // then the result screen
    Shown resulted;
    friend void PrintTo(const ResultCase& c, std::ostream* os) { *os << c.name; }
};

class RaceEnd : public Result, public ::testing::WithParamInterface<ResultCase> {
protected:
    Shown shown() const {
        return {scene.winText->activeSelf(),
                scene.looseText->activeSelf(),
                scene.winParticles->activeSelf(),
                scene.extraCanvas->enabled(),
                scene.scoreCard->enabled(),
                scene.gamePlayUi->enabled(),
                RaceScene::shown(scene.winScreen),
                RaceScene::shown(scene.looseScreen),
                scene.brain->enabled(),
                scene.orbit->enabled()};
    }
};

// Either finish stops the clock and the sound and writes the score card; a win also shows the finish
// time and hands the camera to the orbit, which circles the player's horse while the clock stands still.
// The same finish asked for again (as the last rival's crossing does) shows the same. The result screen
// then replaces the finish view, and the horses go.
TEST_P(RaceEnd, ShowsTheFinishViewThenTheResultScreen) {
    const ResultCase& c = GetParam();
    make(0, 2, 1);
    scene.timeText->text = "--";
    playerCrosses();
    for (int call = 1; call <= 2; ++call) {
        SCOPED_TRACE(call == 1 ? "first call" : "called again");
        (game().*c.finish)();
        EXPECT_EQ(shown(), c.finished);
        EXPECT_TRUE(w->audio().paused());
        EXPECT_FALSE(scene.startRace->startTimer);
        EXPECT_EQ(times(), kTimesAt75);
        EXPECT_EQ(scene.timeText->text, c.finishTime);
        const glm::vec3 before = scene.orbit->transform().position();
        w.seconds(1.0);
        EXPECT_EQ(scene.orbit->transform().position() != before, c.finished.orbit);
        EXPECT_FLOAT_EQ(scene.startRace->timer, 75.4f);
    }

    (game().*c.result)();
    EXPECT_EQ(shown(), c.resulted);
    for (const auto& horse : scene.levelManager->Horse) EXPECT_FALSE(horse->activeSelf()) << horse->name();
}

// clang-format off
//                          win     lose    confetti extra  score   race    win     loss    brain   orbit
//                          text    text            canvas  card    hud     screen  screen
constexpr Shown kWinFinish {true,   false,  true,   true,   true,   false,  false,  false,  false,  true};
constexpr Shown kWinScreen {false,  false,  false,  false,  false,  false,  true,   false,  false,  false};
constexpr Shown kLossFinish{false,  true,   false,  true,   true,   false,  false,  false,  true,   false};
constexpr Shown kLossScreen{false,  false,  false,  false,  false,  false,  false,  true,   true,   false};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Outcomes, RaceEnd,
                         ::testing::Values(ResultCase{"win", &game::GameManager::beforeWin, kWinFinish,
                                                      "01:15", &game::GameManager::Win_Dialogue, kWinScreen},
                                           ResultCase{"loss", &game::GameManager::beforeloose, kLossFinish,
                                                      "--", &game::GameManager::Loose_Dialogue, kLossScreen}),
                         testing_support::CaseName());

struct WinCase {
    const char* name;
    bool late;
    int perfectBefore;
    int perfectAfter;
    const char* bonus;
    const char* earning;
    int cashAfter;  // from 1000
    const char* perfectLine;
    friend void PrintTo(const WinCase& c, std::ostream* os) { *os << c.name; }
};

class WinRewards : public Result, public ::testing::WithParamInterface<WinCase> {};

TEST_P(WinRewards, TheWinScreenWritesTheStarsCoinsAndCompletion) {
    const WinCase c = GetParam();
    store().setInt("Perfect3", c.perfectBefore);
    store().setInt("Total_Cash", 1000);
    store().setInt("No", 3);
    make(0, 3, 0, {.perfectCoins = 300});
    scene.startRace->late = c.late;
    game().beforeWin();
    engine::LogCapture log;
    game().Win_Dialogue();

    EXPECT_EQ(store().getInt("Perfect3"), c.perfectAfter);
    EXPECT_EQ(store().getInt("WinCondition3"), 1);
    EXPECT_EQ(scene.perfectStartCoins->text, c.bonus);
    EXPECT_EQ(scene.totalEarningCoins->text, c.earning);
    EXPECT_EQ(store().getInt("Total_Cash"), c.cashAfter);
    EXPECT_EQ(store().getInt("Complete3"), 3);
    EXPECT_TRUE(log.contains(c.perfectLine));
    EXPECT_TRUE(log.contains("Win"));
}

INSTANTIATE_TEST_SUITE_P(Starts, WinRewards,
                         ::testing::Values(WinCase{"late_clears_an_earlier_perfect", true, 1, 0, "0", "500",
                                                   1500, "Perfect of level is  1"},
                                           WinCase{"perfect_pays_the_bonus", false, 0, 1, "300", "800", 1800,
                                                   "Perfect of level is  1"}),
                         testing_support::CaseName());

struct UnlockCase {
    int mode;
    int level;
    int unlockedBefore;
    int unlockedAfter;
    friend void PrintTo(const UnlockCase& c, std::ostream* os) {
        *os << "mode " << c.mode << " level " << c.level << " open " << c.unlockedBefore;
    }
};

class WinUnlock : public Result, public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(WinUnlock, OnlyAWinOnTheHighestOpenLevelOpensTheNext) {
    const UnlockCase c = GetParam();
    const std::string key = "UnlockLevel" + std::to_string(c.mode);
    store().setInt(key, c.unlockedBefore);
    make(c.mode, c.level, 0);
    engine::LogCapture log;
    game().Win_Dialogue();
    EXPECT_EQ(store().getInt(key), c.unlockedAfter);
    EXPECT_TRUE(log.contains("Unlock" + std::to_string(c.unlockedAfter)));
    // The star keys carry the level only, whatever the mode.
    EXPECT_EQ(store().getInt("WinCondition" + std::to_string(c.level)), 1);
    EXPECT_TRUE(store().hasKey("Perfect" + std::to_string(c.level)));
    EXPECT_FALSE(store().hasKey("UnlockLevel" + std::to_string(1 - c.mode)));
}

INSTANTIATE_TEST_SUITE_P(Levels, WinUnlock,
                         ::testing::Values(UnlockCase{1, 4, 4, 5},    // the highest open level
                                           UnlockCase{1, 4, 5, 5},    // won again once opened
                                           UnlockCase{1, 3, 4, 4},    // below the highest
                                           UnlockCase{0, 9, 9, 10}),  // the last level
                         testing_support::CaseName());

TEST_F(Result, ALossClearsTheWinStarAndKeepsThePerfectStarAndTheCoins) {
    store().setInt("WinCondition3", 1);
    store().setInt("Perfect3", 1);
    store().setInt("Total_Cash", 1000);
    store().setInt("UnlockLevel0", 3);
    make(0, 3, 0);
    game().beforeloose();
    game().Loose_Dialogue();
    EXPECT_EQ(store().getInt("WinCondition3"), 0);
    EXPECT_EQ(store().getInt("Perfect3"), 1);
    EXPECT_EQ(store().getInt("Total_Cash"), 1000);
    EXPECT_EQ(store().getInt("UnlockLevel0"), 3);
    EXPECT_FALSE(store().hasKey("Complete0"));
}

struct EventCase {
    int level;  // -1: neither the level nor the horse was ever written
    int horse;
    const char* win;
    const char* fail;
    friend void PrintTo(const EventCase& c, std::ostream* os) {
        *os << "level " << c.level << " horse " << c.horse;
    }
};

class RaceEvents : public Result, public ::testing::WithParamInterface<EventCase> {};

TEST_P(RaceEvents, WinAndLossLogTheLevelAndHorseOneBased) {
    const EventCase c = GetParam();
    sdk::Analytics analytics;
    RaceSceneOptions options;
    options.analytics = &analytics;
    if (c.level < 0) {
        scene = makeRaceScene(*w, options);
        w.frames(1);
    } else {
        make(0, c.level, c.horse, options);
    }
    game().Win_Dialogue();
    game().Loose_Dialogue();
    ASSERT_EQ(analytics.events().size(), 2u);
    EXPECT_EQ(analytics.events()[0].name, c.win);
    EXPECT_EQ(analytics.events()[1].name, c.fail);
}

INSTANTIATE_TEST_SUITE_P(Names, RaceEvents,
                         ::testing::Values(EventCase{-1, 0, "win_1horse_1", "fail_1horse_1"},
                                           EventCase{2, 0, "win_3horse_1", "fail_3horse_1"},
                                           EventCase{9, 3, "win_10horse_4", "fail_10horse_4"}),
                         testing_support::CaseName());

TEST_F(Result, WithoutAnAnalyticsServiceTheEventIsLoggedInOneLine) {
    make(0, 2, 0);
    engine::LogCapture log;
    game().Win_Dialogue();
    EXPECT_TRUE(log.contains("analytics event win_3horse_1"));
}

struct AdsCase {
    const char* name;
    int deviceMB;
    Requests win;  // after the start's own request
    Requests loss;
    friend void PrintTo(const AdsCase& c, std::ostream* os) { *os << c.name; }
};

class ResultAds : public Result, public ::testing::WithParamInterface<AdsCase> {};

TEST_P(ResultAds, TheWinAndLossScreensAskForTheirAdsBehindTheGate) {
    const AdsCase c = GetParam();
    game::AdsManager& ads = openAdGate(*w, c.deviceMB);
    make(0, 2, 0);
    const size_t atStart = testing_support::adRequests(ads).size();
    game().Win_Dialogue();
    EXPECT_EQ(testing_support::adRequestsSince(ads, atStart), c.win);
    const size_t afterWin = testing_support::adRequests(ads).size();
    game().Loose_Dialogue();
    EXPECT_EQ(testing_support::adRequestsSince(ads, afterWin), c.loss);
}

INSTANTIATE_TEST_SUITE_P(Devices, ResultAds,
                         ::testing::Values(AdsCase{"ads",
                                                   4096,
                                                   {"ShowSequence(0)", "ShowLargeBanner"},
                                                   {"ShowLargeBanner", "ShowSequence(0)"}},
                                           AdsCase{"no_ads", 1600, {}, {}}),
                         testing_support::CaseName());

}  // namespace
