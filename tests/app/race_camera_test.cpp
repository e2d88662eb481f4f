// The race camera on every level, in the real race scene ridden by the built-in player: from the release
// to the finish the view looks at the player's horse from behind, within a few degrees of its running
// direction, and the turn and wall zones' input visibly turns it in the bends.
#include <gtest/gtest.h>

#include <cmath>

#include "app/common/ui_actions.hpp"
#include "app/headless/autoplayer.hpp"
#include "content/game_content.hpp"
#include "content/tables.hpp"
#include "engine/log.hpp"
#include "engine/settings_store.hpp"
#include "game/race/StartRace.hpp"
#include "packages/animal_controller/CameraInputMapper.hpp"
#include "packages/camera_rig/CameraBrain.hpp"
#include "packages/camera_rig/FreeLookCamera.hpp"
#include "tests/support/test_world.hpp"

namespace {

// The angle from a to b about the vertical, in degrees, the short way round.
float turnBetween(glm::vec3 a, glm::vec3 b) {
    float d = glm::degrees(std::atan2(b.x, b.z) - std::atan2(a.x, a.z));
    while (d > 180) d -= 360;
    while (d < -180) d += 360;
    return d;
}

constexpr double kEaseBack = 2.5;  // seconds: the lean's way back and the heading's damping after a zone

struct ViewAngles {
    float worstOffBehind = 0;  // the view's largest angle from the horse's running direction
    float largestInZone = 0;   // its largest while a zone feeds the camera
    float largestOutside = 0;  // and elsewhere, once the view has eased back from the last zone
    bool finished = false;
};

ViewAngles rideLevel(int level) {
    engine::LogCapture quiet;
    testing_support::TestWorld w(1);
    w->setBuildList(content::buildList(nullptr));
    w->settings().setInt("CurrentLevel0", level);
    w->settings().setInt("UnlockLevel0", level);
    w->loadSceneNow(content::kRaceScene);
    app::AutoPlayer player(1);
    ViewAngles seen;
    double lastFed = -1e9;
    const engine::Object* scoreCard = app::findAny(*w, "ScoreCard_Canvas");
    for (int frame = 0; frame < 60 * 120 && !seen.finished; ++frame) {
        player.beforeFrame(*w);
        w.frames(1);
        seen.finished = scoreCard && app::isShown(*scoreCard);
        const game::StartRace* start = game::StartRace::instance.get();
        const auto* brain = w->findObjectOfType<packages::CameraBrain>();
        const auto* cam = w->findObjectOfType<packages::FreeLookCamera>();
        if (!start || !start->startTimer || !brain || !brain->isActiveAndEnabled() || !cam ||
            !cam->follow.get())
            continue;
        const engine::Transform& horse = *cam->follow.get();
        const glm::vec3 view = horse.position() - brain->transform().position();
        EXPECT_GT(glm::dot(view, horse.forward()), 0.0f) << "the camera is ahead of the horse";
        const float off = std::abs(turnBetween(horse.forward(), view));
        seen.worstOffBehind = std::max(seen.worstOffBehind, off);
        const bool fed = packages::CameraInputMapper::instance.get() &&
                         packages::CameraInputMapper::instance->horizontal != 0.0f;
        if (fed) lastFed = w->time();
        if (fed) seen.largestInZone = std::max(seen.largestInZone, off);
        if (w->time() - lastFed > kEaseBack) seen.largestOutside = std::max(seen.largestOutside, off);
    }
    return seen;
}

TEST(RaceCamera, TheViewStaysBehindTheHorseOnEveryLevelAndTurnsInTheBends) {
    for (int level = 0; level < content::kLevels; ++level) {
        const ViewAngles seen = rideLevel(level);
        EXPECT_TRUE(seen.finished) << "level " << level + 1;
        EXPECT_LE(seen.worstOffBehind, 25.0f) << "level " << level + 1;
        EXPECT_GE(seen.largestInZone, 10.0f)
            << "level " << level + 1 << ": the zones' input barely turns the view";
        EXPECT_LE(seen.largestOutside, 6.0f) << "level " << level + 1 << ": off behind on a straight";
    }
}

}  // namespace
