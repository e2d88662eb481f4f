// The races are decided by riding, at every level of every mode, over several seeds: a rider who never
// taps, steers or sprints comes last; one with a perfect start and the final-stretch sprint who never
// leaves the lane it starts in wins levels 1-5 but not every race of levels 6-10, where the rivals
// block it or run the shorter inside; the built-in player, who also takes the inside of the bends and
// steers round a block, wins every race and most in first place; the field finishes within a few
// seconds, so the rivals stay in sight; and each mode has its own leader and chasers.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "app/common/ui_actions.hpp"
#include "app/headless/autoplayer.hpp"
#include "content/game_content.hpp"
#include "content/tables.hpp"
#include "engine/log.hpp"
#include "engine/settings_store.hpp"
#include "game/race/LevelManager.hpp"
#include "game/scene_names.hpp"
#include "tests/support/test_world.hpp"

namespace {

enum class Rider { Lazy, Straight, Inside };

struct Outcome {
    bool won = false;
    int position = 0;                // the player's finishing place
    double spread = 0.0;             // seconds from the first racer's finish to the last one's
    std::vector<std::string> order;  // the racers' names in finishing order
};

// Frames and physics steps of 1/20 s: a sprinting horse covers under a unit a step, less than any zone
// or collider is long, so the race keeps its crossings for a fraction of the work.
constexpr int kFramesPerSecond = 20;
constexpr float kPhysicsStep = 1.0f / kFramesPerSecond;

// Plays one race of `level` in `mode` in a fresh world, to its result screen.
Outcome race(int mode, int level, uint32_t seed, Rider rider) {
    engine::LogCapture quiet;  // the race's diagnostics are not this test's business
    testing_support::TestWorld w(seed, kPhysicsStep);
    w->setBuildList(content::buildList(nullptr));
    w->settings().setInt("CurrentMode", mode);
    w->settings().setInt("CurrentLevel" + std::to_string(mode), level);
    w->settings().setInt("UnlockLevel" + std::to_string(mode), level);
    w->loadSceneNow(content::kRaceScene);
    app::AutoPlayer player(1);
    player.steers = rider == Rider::Inside;
    const engine::Object* win = app::findAny(*w, game::names::kGameWinCanvas);
    const engine::Object* loss = app::findAny(*w, game::names::kGameLooseCanvas);
    Outcome outcome;
    std::vector<double> finishes;
    for (int frame = 0; frame < kFramesPerSecond * 120; ++frame) {
        if (app::isShown(*win) || app::isShown(*loss)) {
            outcome.won = app::isShown(*win);
            if (!finishes.empty()) outcome.spread = finishes.back() - finishes.front();
            return outcome;
        }
        if (rider != Rider::Lazy) player.beforeFrame(*w);
        w.frames(1, 1.0f / kFramesPerSecond);
        // The finishing list grows as racers cross the line.
        if (game::LevelManager* levels = game::LevelManager::instacne.get())
            for (size_t i = finishes.size(); i < levels->playerPoswithnames.size(); ++i) {
                finishes.push_back(w->time());
                const engine::Object* racer = levels->playerPoswithnames[i].get();
                outcome.order.push_back(racer ? racer->name() : "");
                if (outcome.order.back() == "Player") outcome.position = static_cast<int>(i) + 1;
            }
    }
    ADD_FAILURE() << "mode " << mode + 1 << " level " << level + 1 << " did not end within two minutes";
    return outcome;
}

constexpr uint32_t kSeeds[] = {1, 2, 3, 4};
constexpr double kCloseField = 6.0;    // seconds from the first finish to the last, at most
constexpr int kFourPlacesWinUpTo = 5;  // levels 1-5 win in the top 4, levels 6-10 in the top 3

const char* riderName(Rider rider) {
    switch (rider) {
        case Rider::Lazy:
            return "Lazy";
        case Rider::Straight:
            return "Straight";
        case Rider::Inside:
            return "Inside";
    }
    return "";
}

// A share of the races: one rider over some levels of one mode, or of every mode.
struct Ride {
    Rider rider;
    int mode;                // -1: every mode
    int fromLevel, toLevel;  // 0-based, inclusive
};

// Cases small enough for ctest to run them side by side: each rider per mode, but the one who never
// steers loses only now and then beyond level five, so those levels are taken over every mode at once.
std::vector<Ride> rides() {
    std::vector<Ride> all;
    for (int mode = 0; mode < content::kModes; ++mode) {
        all.push_back({Rider::Lazy, mode, 0, content::kLevels - 1});
        all.push_back({Rider::Straight, mode, 0, kFourPlacesWinUpTo - 1});
        all.push_back({Rider::Inside, mode, 0, content::kLevels - 1});
    }
    all.push_back({Rider::Straight, -1, kFourPlacesWinUpTo, content::kLevels - 1});
    return all;
}

class Balance : public ::testing::TestWithParam<Ride> {};

TEST_P(Balance, TheRidingDecidesTheRaceInAFieldThatStaysClose) {
    const Ride ride = GetParam();
    int losses = 0, firsts = 0, races = 0;
    for (int mode = 0; mode < content::kModes; ++mode) {
        if (ride.mode >= 0 && mode != ride.mode) continue;
        for (int level = ride.fromLevel; level <= ride.toLevel; ++level) {
            std::string places;  // printed: the places over the seeds, a picture of the balance
            for (uint32_t seed : kSeeds) {
                const Outcome o = race(mode, level, seed, ride.rider);
                places += " " + std::to_string(o.position) + (o.won ? "w" : "");
                const std::string where = "mode " + std::to_string(mode + 1) + " level " +
                                          std::to_string(level + 1) + " seed " + std::to_string(seed) +
                                          ": place " + std::to_string(o.position);
                ++races;
                firsts += o.position == 1;
                losses += !o.won;
                EXPECT_LE(o.spread, kCloseField) << where;
                if (ride.rider == Rider::Lazy) {
                    EXPECT_EQ(o.position, content::kRacers) << where;
                }
                if (ride.rider == Rider::Inside ||
                    (ride.rider == Rider::Straight && level < kFourPlacesWinUpTo)) {
                    EXPECT_TRUE(o.won) << where;
                }
            }
            std::printf("%s mode %d level %2d places%s\n", riderName(ride.rider), mode + 1, level + 1,
                        places.c_str());
        }
    }
    if (ride.rider == Rider::Straight && ride.fromLevel >= kFourPlacesWinUpTo) {
        EXPECT_GT(losses, 0) << "a rider who never steers wins every race beyond level "
                             << kFourPlacesWinUpTo;
    }
    if (ride.rider == Rider::Inside) {
        EXPECT_GT(firsts * 2, races) << "first place in only " << firsts << " races";
    }
}

INSTANTIATE_TEST_SUITE_P(Riders, Balance, ::testing::ValuesIn(rides()),
                         [](const ::testing::TestParamInfo<Ride>& param) {
                             const Ride& r = param.param;
                             return std::string(riderName(r.rider)) +
                                    (r.mode < 0 ? std::string("EveryMode")
                                                : "Mode" + std::to_string(r.mode + 1)) +
                                    "Levels" + std::to_string(r.fromLevel + 1) + "To" +
                                    std::to_string(r.toLevel + 1);
                         });

TEST(RaceBalance, EachModeHasItsOwnLeaderAndChasers) {
    std::set<std::vector<std::string>> orders;
    for (int mode = 0; mode < content::kModes; ++mode) {
        Outcome o = race(mode, 0, 1, Rider::Lazy);
        ASSERT_EQ(o.order.size(), static_cast<size_t>(content::kRacers));
        orders.insert(o.order);
    }
    EXPECT_EQ(orders.size(), static_cast<size_t>(content::kModes));
}

}  // namespace
