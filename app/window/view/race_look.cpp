#include "app/window/view/race_look.hpp"

#include "content/course.hpp"
#include "content/horse_identity.hpp"
#include "content/tables.hpp"
#include "game/ads/QulityManager.hpp"
#include "game/race/GameManager.hpp"
#include "game/race/Sprint.hpp"
#include "game/race/StartRace.hpp"
#include "packages/race_positions/RacePositionTracker.hpp"

namespace app {
namespace {

constexpr float kGateAhead = 2.5f;  // the gates stand this far ahead of the start marks

bool isPlayer(const engine::Object& horse) {
    const auto* tracker = horse.getComponentInChildren<packages::RacePositionTracker>();
    return tracker && tracker->isPlayer;
}

}  // namespace

RaceLook raceLook() {
    RaceLook look;
    look.courseHalfWidth = content::kCourseHalfWidth;
    look.gateDistance = content::kStartDistance + kGateAhead;
    look.isSprintZone = [](const engine::Object& zone) {
        return zone.getComponent<game::Sprint>() != nullptr;
    };
    look.coat = [](const engine::Object& horse) {
        const auto* identity = horse.getComponent<content::HorseIdentity>();
        if (!identity) return engine::Color::white();
        if (identity->role == content::HorseIdentity::Role::Rival)
            return content::rivals()[static_cast<size_t>(identity->rivalIndex)].coat;
        return content::storeHorses()[static_cast<size_t>(identity->storeIndex)].coat;
    };
    look.name = [](const engine::Object& horse) -> std::string {
        if (isPlayer(horse)) return "You";
        return horse.name();
    };
    look.gates = [](const engine::World&) -> const engine::Object* {
        const game::StartRace* start = game::StartRace::instance.get();
        return start ? start->Gates.get() : nullptr;
    };
    look.showMinimap = [](const engine::World&) {
        const game::GameManager* gm = game::GameManager::instacne.get();
        const engine::Canvas* hud = gm ? gm->GamePlayUi.get() : nullptr;
        return hud && hud->isActiveAndEnabled();
    };
    // A device whose quality settings switch extras off goes without shadows and most scenery; the
    // device gate's texture limit lowers the 3D frame's resolution.
    look.quality = [](const engine::World& world) {
        const engine::Application& app = world.app();
        RenderQuality q;
        if (game::QulityManager::switchesObjectsOff(app)) {
            q.shadows = false;
            q.scenery = 0.3f;
        }
        const int limit = app.textureLimit();
        q.resolution = limit >= 3 ? 0.5f : limit == 2 ? 0.75f : 1.0f;
        return q;
    };
    return look;
}

}  // namespace app
