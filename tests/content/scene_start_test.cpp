// Every scene of the game starts wired: no component reports a field the scene left unset, and no
// component finds a reference it needs missing, for every level and every store horse of the race.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/tables.hpp"
#include "engine/log.hpp"
#include "tests/support/game_scenes.hpp"

namespace {

using testing_support::GameScenes;

// The lines of a scene's first frames that say it is wired wrong.
std::vector<std::string> wiringComplaints(const engine::LogCapture& log) {
    std::vector<std::string> bad;
    for (const std::string& line : log.lines())
        if (line.find("not set") != std::string::npos || line.rfind("error: ", 0) == 0) bad.push_back(line);
    return bad;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& l : lines) all += "\n  " + l;
    return all;
}

TEST(SceneStart, TheConsentAndMenuScenesStartWithoutAComplaint) {
    for (int scene : {content::kConsentScene, content::kMenuScene}) {
        GameScenes game;
        game.load(scene);
        game.w.frames(2);
        EXPECT_TRUE(wiringComplaints(game.log).empty())
            << "scene " << scene << joined(wiringComplaints(game.log));
    }
}

TEST(SceneStart, TheRaceStartsWithoutAComplaintAtEveryLevelWithEveryHorse) {
    for (int level = 0; level < content::kLevels; ++level)
        for (int horse = 0; horse < content::kStoreHorses; ++horse) {
            GameScenes game;
            game.chooseRace(0, level, horse);
            game.load(content::kRaceScene);
            game.w.frames(2);
            EXPECT_TRUE(wiringComplaints(game.log).empty())
                << "level " << level + 1 << ", horse " << horse << joined(wiringComplaints(game.log));
        }
}

}  // namespace
