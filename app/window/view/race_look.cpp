#include "app/window/view/race_look.hpp"

#include <string_view>

#include "content/course.hpp"
#include "content/tables.hpp"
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

// A player model is named after its store horse, the upper tier's with a suffix ("Star (champion)").
const content::HorseDescription* storeHorse(const engine::Object& horse) {
    const std::string_view name = horse.name();
    for (const content::HorseDescription& h : content::storeHorses()) {
        const std::string_view n = h.name;
        if (name == n || (name.size() > n.size() && name.substr(0, n.size()) == n && name[n.size()] == ' '))
            return &h;
    }
    return nullptr;
}

const content::RivalDescription* rival(const engine::Object& horse) {
    for (const content::RivalDescription& r : content::rivals())
        if (horse.name() == r.name) return &r;
    return nullptr;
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
        if (const auto* r = rival(horse)) return r->coat;
        if (const auto* h = storeHorse(horse)) return h->coat;
        return engine::Color::white();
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
    return look;
}

}  // namespace app
