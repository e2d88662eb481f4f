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

// The sky and the light of each hour, in TimeOfDay's order: a low sun is warmer and lights the sides.
struct Hour {
    glm::vec3 horizon, zenith, toSun, sunLight, skyLight, hill;
};
const Hour kHours[] = {
    {{0.86f, 0.84f, 0.78f},
     {0.42f, 0.60f, 0.84f},
     {-0.7f, 0.45f, 0.55f},
     {0.66f, 0.60f, 0.50f},
     {0.34f, 0.35f, 0.38f},
     {0.50f, 0.58f, 0.56f}},
    {{0.80f, 0.86f, 0.90f},
     {0.30f, 0.52f, 0.86f},
     {0.45f, 0.8f, -0.35f},
     {0.62f, 0.62f, 0.62f},
     {0.34f, 0.34f, 0.34f},
     {0.42f, 0.56f, 0.44f}},
    {{0.90f, 0.85f, 0.70f},
     {0.36f, 0.55f, 0.80f},
     {0.6f, 0.55f, 0.5f},
     {0.70f, 0.62f, 0.46f},
     {0.32f, 0.32f, 0.34f},
     {0.50f, 0.54f, 0.38f}},
    {{0.97f, 0.70f, 0.48f},
     {0.30f, 0.30f, 0.56f},
     {-0.8f, 0.22f, -0.5f},
     {0.80f, 0.52f, 0.32f},
     {0.30f, 0.28f, 0.36f},
     {0.42f, 0.36f, 0.44f}},
    // Overcast: no sun to speak of, a soft even light from the whole sky.
    {{0.80f, 0.82f, 0.83f},
     {0.56f, 0.60f, 0.66f},
     {0.2f, 0.9f, 0.3f},
     {0.26f, 0.26f, 0.27f},
     {0.52f, 0.53f, 0.55f},
     {0.40f, 0.48f, 0.44f}},
};

CourseStyle styleOf(const content::CourseLook& look) {
    const Hour& hour = kHours[static_cast<int>(look.time)];
    CourseStyle s;
    s.horizon = hour.horizon;
    s.zenith = hour.zenith;
    s.toSun = glm::normalize(hour.toSun);
    s.sunLight = hour.sunLight;
    s.skyLight = hour.skyLight;
    s.hill = hour.hill;
    s.hills = look.hills;
    s.trees = look.trees;
    if (look.surface == content::Surface::Turf) {
        s.grass = {0.27f, 0.48f, 0.20f};
        s.verge = {0.62f, 0.52f, 0.36f};  // a sanded strip between the turf and the rails
        s.band = {0.36f, 0.62f, 0.26f};
        s.bandStripe = {0.31f, 0.56f, 0.22f};
    } else {
        s.grass = {0.32f, 0.53f, 0.23f};
        s.verge = {0.40f, 0.61f, 0.28f};
        s.band = {0.66f, 0.50f, 0.33f};
        s.bandStripe = {0.63f, 0.47f, 0.31f};  // the harrow's tracks
    }
    return s;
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
    // A device whose quality settings switch extras off goes without shadows, multisampling and most
    // scenery; the device gate's texture limit lowers the 3D frame's resolution.
    look.quality = [](const engine::World& world) {
        const engine::Application& app = world.app();
        RenderQuality q;
        if (game::QulityManager::switchesObjectsOff(app)) {
            q.shadows = false;
            q.scenery = 0.3f;
            q.multisample = false;  // it doubles the frame's cost on a software rasteriser
        }
        const int limit = app.textureLimit();
        q.resolution = limit >= 3 ? 0.5f : limit == 2 ? 0.75f : 1.0f;
        return q;
    };
    look.courseStyle = [](const engine::Object& layout) {
        const auto* level = layout.getComponent<content::CourseLevel>();
        const auto& levels = content::levels();
        if (!level || level->index < 0 || static_cast<size_t>(level->index) >= levels.size())
            return CourseStyle{};
        return styleOf(levels[static_cast<size_t>(level->index)].look);
    };
    return look;
}

}  // namespace app
