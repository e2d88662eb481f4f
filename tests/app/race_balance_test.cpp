// The races are worth playing, at every level of every mode, over several seeds: a rider who never taps,
// steers or sprints loses every race; the built-in player, who starts perfectly and sprints from the
// final stretch to the line, wins levels 1-5 and most races of levels 6-10 and takes first place on every
// level; the field finishes within a few seconds, so the rivals stay in sight; and each mode has its own
// leader and chasers.
#include <gtest/gtest.h>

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

enum class Rider { Lazy, Good };

struct Outcome {
    bool won = false;
    int position = 0;                // the player's finishing place
    double spread = 0.0;             // seconds from the first racer's finish to the last one's
    std::vector<std::string> order;  // the racers' names in finishing order
};

// Plays one race of `level` in `mode` in a fresh world, to its result screen.
Outcome race(int mode, int level, uint32_t seed, Rider rider) {
    engine::LogCapture quiet;  // the race's diagnostics are not this test's business
    testing_support::TestWorld w(seed);
    w->setBuildList(content::buildList(nullptr));
    w->settings().setInt("CurrentMode", mode);
    w->settings().setInt("CurrentLevel" + std::to_string(mode), level);
    w->settings().setInt("UnlockLevel" + std::to_string(mode), level);
    w->loadSceneNow(content::kRaceScene);
    app::AutoPlayer player(1);
    const engine::Object* win = app::findAny(*w, game::names::kGameWinCanvas);
    const engine::Object* loss = app::findAny(*w, game::names::kGameLooseCanvas);
    Outcome outcome;
    std::vector<double> finishes;
    for (int frame = 0; frame < 60 * 120; ++frame) {
        if (app::isShown(*win) || app::isShown(*loss)) {
            outcome.won = app::isShown(*win);
            if (!finishes.empty()) outcome.spread = finishes.back() - finishes.front();
            return outcome;
        }
        if (rider == Rider::Good) player.beforeFrame(*w);
        w.frames(1);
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
constexpr int kSeedCount = static_cast<int>(std::size(kSeeds));
constexpr double kCloseField = 6.0;    // seconds from the first finish to the last, at most
constexpr int kFourPlacesWinUpTo = 5;  // levels 1-5 win in the top 4, levels 6-10 in the top 3

class EveryLevelOf : public ::testing::TestWithParam<int> {};

TEST_P(EveryLevelOf, ARiderWhoNeverTapsSteersOrSprintsLosesEveryRaceInAFieldThatStaysClose) {
    const int mode = GetParam();
    for (int level = 0; level < content::kLevels; ++level)
        for (uint32_t seed : kSeeds) {
            const Outcome o = race(mode, level, seed, Rider::Lazy);
            EXPECT_FALSE(o.won) << "level " << level + 1 << " seed " << seed << ": place " << o.position;
            EXPECT_LE(o.spread, kCloseField) << "level " << level + 1 << " seed " << seed;
        }
}

TEST_P(EveryLevelOf, TheBuiltInPlayerWinsUpToLevelFiveMostRacesBeyondAndFirstPlaceOnEveryLevel) {
    const int mode = GetParam();
    for (int level = 0; level < content::kLevels; ++level) {
        int wins = 0, firsts = 0;
        for (uint32_t seed : kSeeds) {
            const Outcome o = race(mode, level, seed, Rider::Good);
            wins += o.won;
            firsts += o.position == 1;
            EXPECT_LE(o.spread, kCloseField) << "level " << level + 1 << " seed " << seed;
        }
        if (level < kFourPlacesWinUpTo)
            EXPECT_EQ(wins, kSeedCount) << "level " << level + 1;
        else
            EXPECT_GT(wins * 2, kSeedCount) << "level " << level + 1;
        EXPECT_GE(firsts, 1) << "level " << level + 1 << ": first place is never reached";
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, EveryLevelOf, ::testing::Range(0, content::kModes));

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
