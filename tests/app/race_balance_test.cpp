// The races are balanced as the level list promises: a player who starts perfectly, keeps off the rails
// and sprints in the final stretch wins most races at every level, and one who never taps, steers or
// sprints loses most races from the sixth level on.
#include <gtest/gtest.h>

#include "app/common/ui_actions.hpp"
#include "app/headless/autoplayer.hpp"
#include "content/game_content.hpp"
#include "content/tables.hpp"
#include "engine/log.hpp"
#include "engine/settings_store.hpp"
#include "tests/support/test_world.hpp"

namespace {

enum class Rider { Good, Lazy };

// Plays one race of `level` in a fresh world; true when it ends on the win screen.
bool raceWon(int level, uint32_t seed, Rider rider) {
    engine::LogCapture quiet;  // the race's diagnostics are not this test's business
    testing_support::TestWorld w(seed);
    w->setBuildList(content::buildList(nullptr));
    w->settings().setInt("CurrentLevel0", level);
    w->settings().setInt("UnlockLevel0", level);
    w->loadSceneNow(content::kRaceScene);
    app::AutoPlayer player(1);
    const engine::Object* win = app::findAny(*w, "GameWin_Canvas");
    const engine::Object* loss = app::findAny(*w, "GameLoose_Canvas");
    for (int frame = 0; frame < 60 * 120; ++frame) {
        if (app::isShown(*win)) return true;
        if (app::isShown(*loss)) return false;
        if (rider == Rider::Good) player.beforeFrame(*w);
        w.frames(1);
    }
    ADD_FAILURE() << "level " << level + 1 << " did not end within two minutes";
    return false;
}

constexpr uint32_t kSeeds[] = {1, 2, 3};

TEST(RaceBalance, AGoodRiderWinsMostRacesAtEveryLevel) {
    for (int level = 0; level < content::kLevels; ++level) {
        int wins = 0;
        for (uint32_t seed : kSeeds) wins += raceWon(level, seed, Rider::Good);
        EXPECT_GE(wins * 2, static_cast<int>(std::size(kSeeds)) + 1) << "level " << level + 1;
    }
}

TEST(RaceBalance, ALazyRiderLosesMostRacesFromTheSixthLevelOn) {
    for (int level = 5; level < content::kLevels; ++level) {
        int wins = 0;
        for (uint32_t seed : kSeeds) wins += raceWon(level, seed, Rider::Lazy);
        EXPECT_LE(wins * 2, static_cast<int>(std::size(kSeeds)) - 1) << "level " << level + 1;
    }
}

}  // namespace
