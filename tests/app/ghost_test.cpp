// The best run of a level rides along as a ghost: the race that sets the record keeps its ride in a file
// of its own, the next race of that level shows it again where the horse was, a slower win keeps the
// record's ride, a damaged file is reported once and ignored, the ghost takes no place and meets no
// trigger, the Settings switch and the headless runner's option turn it on and off.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "app/common/ui_actions.hpp"
#include "app/headless/autoplayer.hpp"
#include "content/game_content.hpp"
#include "engine/log.hpp"
#include "engine/physics.hpp"
#include "engine/settings_store.hpp"
#include "game/race/LevelManager.hpp"
#include "game/race/RaceGhost.hpp"
#include "game/race/StartRace.hpp"
#include "game/scene_names.hpp"
#include "packages/ghost/GhostRider.hpp"
#include "packages/race_positions/RacePositionTracker.hpp"
#include "tests/app/run_game.hpp"
#include "tests/support/platform.hpp"
#include "tests/support/temp_dir.hpp"
#include "tests/support/test_world.hpp"

namespace {

using testing_support::readBytes;

namespace fs = std::filesystem;

constexpr int kFramesPerSecond = 20;  // as the balance test: whole races for little work

// What one race showed: the player's horse where it was drawn, and the ghost, by time since the release.
struct RaceSeen {
    bool won = false;
    std::map<int, glm::vec3> player;  // by frame since the release
    std::map<int, glm::vec3> ghost;   // by frame since the release, while shown
    size_t finishers = 0;
    bool ghostInFinishers = false;
    std::string place;  // the live position as the race ended
};

glm::vec3 playerAt() {
    const engine::Object* starter = game::StartRace::instance->AiHorse[0].get();
    const engine::Object* horse = starter->parent();
    glm::vec3 at = horse->getComponentInChildren<packages::RacePositionTracker>()->transform().position();
    at.y = horse->transform().position().y;
    return at;
}

// One race of mode 0, level 0 with the built-in player, in a world whose ghosts are on.
RaceSeen race(testing_support::TestWorld& w) {
    w->loadSceneNow(content::kRaceScene);
    app::AutoPlayer rider(1);
    const engine::Object* win = app::findAny(*w, game::names::kGameWinCanvas);
    const engine::Object* loss = app::findAny(*w, game::names::kGameLooseCanvas);
    RaceSeen seen;
    for (int frame = 0; frame < kFramesPerSecond * 120; ++frame) {
        if (app::isShown(*win) || app::isShown(*loss)) break;
        rider.beforeFrame(*w);
        w.frames(1, 1.0f / kFramesPerSecond);
        const game::StartRace* start = game::StartRace::instance.get();
        if (!start || start->sinceRelease() <= 0.0f || !start->startTimer) continue;
        const int since = static_cast<int>(std::lround(start->sinceRelease() * kFramesPerSecond));
        seen.player[since] = playerAt();
        const packages::GhostRider* ghost = game::RaceGhost::instance->rider.get();
        if (ghost->shown()) seen.ghost[since] = ghost->transform().position();
        seen.place = app::findAny(*w, "currPositionText")->getComponent<engine::Text>()->text;
    }
    seen.won = app::isShown(*win);
    w.frames(2);  // the result screen's own components see it shown
    const game::LevelManager* levels = game::LevelManager::instacne.get();
    seen.finishers = levels->playerPoswithnames.size();
    for (const auto& racer : levels->playerPoswithnames)
        seen.ghostInFinishers |= racer && racer->name() == "Ghost";
    return seen;
}

class GhostRace : public ::testing::Test {
protected:
    void SetUp() override {
        w->setBuildList(content::buildList(nullptr));
        w->perWorld<game::GhostsAllowed>().on = true;
        w->settings().setInt("CurrentMode", 0);
        w->settings().setInt("CurrentLevel0", 0);
    }
    fs::path ghostFile() const { return w.dataDir() / "ghost-0-0.bin"; }

    engine::LogCapture log;
    testing_support::TestWorld w{1, 1.0f / kFramesPerSecond};
};

TEST_F(GhostRace, TheRecordsRideRidesAgainWhereTheHorseWasAndTakesNoPlace) {
    const RaceSeen first = race(w);
    ASSERT_TRUE(first.won);
    EXPECT_TRUE(first.ghost.empty()) << "no record yet, no ghost";
    ASSERT_TRUE(fs::exists(ghostFile()));
    const auto bytes = fs::file_size(ghostFile());
    std::printf("the record's ghost: %ju bytes for a ride of %zu frames\n", static_cast<uintmax_t>(bytes),
                first.player.size());
    EXPECT_LT(bytes, 10'000u) << "a few KB a level";

    const RaceSeen second = race(w);
    ASSERT_GT(second.ghost.size(), first.player.size() * 9 / 10);
    int compared = 0;
    for (const auto& [frame, at] : second.ghost) {
        const auto then = first.player.find(frame);
        if (then == first.player.end()) continue;
        EXPECT_LT(glm::distance(at, then->second), 0.25f) << "frame " << frame << " after the release";
        ++compared;
    }
    EXPECT_GT(compared, 400);
    // Drawn only: the ghost is no racer, has nothing the triggers see and never makes the field larger.
    const engine::Object& ghost = game::RaceGhost::instance->rider->object();
    EXPECT_FALSE(ghost.getComponentInChildren<engine::Body>(true));
    EXPECT_FALSE(ghost.getComponentInChildren<engine::BoxCollider>(true));
    EXPECT_FALSE(ghost.getComponentInChildren<packages::RacePositionTracker>(true));
    EXPECT_EQ(second.finishers, first.finishers);
    EXPECT_FALSE(second.ghostInFinishers);
    EXPECT_NE(second.place.find("/ 5"), std::string::npos) << second.place;
}

TEST_F(GhostRace, ASlowerWinKeepsTheRecordsRide) {
    ASSERT_TRUE(race(w).won);
    const std::string record = readBytes(ghostFile());
    w->settings().setFloat("BestTime0_0", 1.0f);  // a record no ride beats
    ASSERT_TRUE(race(w).won);
    EXPECT_EQ(readBytes(ghostFile()), record);
}

TEST_F(GhostRace, ADamagedGhostIsReportedOnceAndTheRaceRunsWithoutIt) {
    ASSERT_TRUE(race(w).won);
    std::string bytes = readBytes(ghostFile());
    for (const size_t keep : {bytes.size() / 2, bytes.size()}) {
        std::string damaged = bytes.substr(0, keep);
        if (keep == bytes.size()) damaged[40] = static_cast<char>(damaged[40] ^ 1);
        std::ofstream(ghostFile(), std::ios::binary) << damaged;
        w->settings().setFloat("BestTime0_0", 1.0f);  // the file stays as damaged as it is
        log.clear();
        const RaceSeen seen = race(w);
        EXPECT_TRUE(seen.won);
        EXPECT_TRUE(seen.ghost.empty());
        int lines = 0;
        for (const std::string& line : log.lines()) lines += line.find("ghost-0-0.bin") != std::string::npos;
        EXPECT_EQ(lines, 1) << "kept " << keep << " of " << bytes.size() << " bytes";
    }
}

TEST_F(GhostRace, AGhostThatCannotBeSavedLosesNothingElse) {
    fs::create_directory(w.dataDir() / "ghost-0-0.bin.new");  // where the new file would be written
    ASSERT_TRUE(race(w).won);
    int lines = 0;
    for (const std::string& line : log.lines()) lines += line.find("cannot save") != std::string::npos;
    EXPECT_EQ(lines, 1);
    EXPECT_FALSE(fs::exists(ghostFile()));
    EXPECT_GT(w->settings().getFloat("BestTime0_0"), 0.0f) << "the record itself is kept";
    EXPECT_EQ(w->settings().getInt("UnlockLevel0"), 1) << "and so is the progress";
    EXPECT_TRUE(race(w).won);
}

TEST_F(GhostRace, TheSwitchOffHidesTheGhost) {
    ASSERT_TRUE(race(w).won);
    w->settings().setInt("GhostRides", 0);
    EXPECT_TRUE(race(w).ghost.empty());
    w->settings().setInt("GhostRides", 1);
    EXPECT_FALSE(race(w).ghost.empty());
}

// The headless runner keeps no ghost unless asked, and its log is the same either way. (Two races: the
// run ends at the last one's result screen, before its record is judged.)
TEST(GhostOption, TheHeadlessRunnerKeepsGhostsOnlyWhenAsked) {
    EXPECT_EQ(app::parseOptions({"--headless", "--ghost=1"}).error, "--ghost takes no value (see --help)");
    EXPECT_NE(app::usage().find("--ghost"), std::string::npos);
    SKIP_WITHOUT_OS("start the game program");
    testing_support::TempDir off, on;
    const app_testing::Run plain = app_testing::runGame("--autoplay --races 2", off.path());
    const app_testing::Run asked = app_testing::runGame("--autoplay --races 2 --ghost", on.path());
    ASSERT_EQ(plain.exitCode, 0) << plain.err;
    ASSERT_EQ(asked.exitCode, 0) << asked.err;
    EXPECT_FALSE(fs::exists(off.path() / "ghost-0-0.bin"));
    EXPECT_TRUE(fs::exists(on.path() / "ghost-0-0.bin"));
    auto withoutFolder = [](std::string text, const std::string& folder) {
        for (size_t at = text.find(folder); at != std::string::npos; at = text.find(folder, at))
            text.replace(at, folder.size(), "DATA");
        return text;
    };
    EXPECT_EQ(withoutFolder(plain.out, off.path().string()), withoutFolder(asked.out, on.path().string()));
}

}  // namespace
