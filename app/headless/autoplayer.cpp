#include "app/headless/autoplayer.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>

#include "app/common/ui_actions.hpp"
#include "engine/log.hpp"
#include "engine/settings_store.hpp"
#include "engine/ui.hpp"
#include "game/race/StartRace.hpp"
#include "game/scene_names.hpp"
#include "game/state/saved_keys.hpp"
#include "packages/animal_controller/HorseLocomotion.hpp"
#include "packages/animal_controller/SprintButton.hpp"
#include "packages/joystick/Joystick.hpp"

namespace app {
namespace {

constexpr double kThinkingTime = 0.4;  // real seconds between two presses, as a person would take
constexpr float kPerfectFrom = 0.66f;  // taps inside the perfect window, with room for a frame's fill
constexpr float kPerfectTo = 0.76f;
constexpr float kBendLookAhead = 30.0f;  // a bend this far ahead is taken on its inside
constexpr float kBendTurn = 0.05f;       // the sine of the turn over the look-ahead that counts as a bend
constexpr float kTrafficAhead = 14.0f;   // a horse this close ahead in a lane makes that lane blocked
constexpr float kBeside = 2.0f;          // and one this close behind, as it is beside
constexpr float kLaneMargin = 0.3f;      // room kept beyond a lane's width when passing
constexpr float kBlockedCost = 20.0f;    // a blocked lane is worth taking only when every lane is
// A horse this far off the middle or nearer has every free lane cheaper than any blocked one (the costs
// stay under kBlockedCost), so that the lanes need not all be weighed.
constexpr float kNarrowedLaneBound = 9.0f;
constexpr float kSteerDeadband = 0.3f;

namespace names = game::names;

}  // namespace

void AutoPlayer::lookAround(engine::World& world) {
    sceneLoads_ = world.sceneLoads();
    sights_ = {};
    joysticks_ = {};
    sprintButtons_ = {};
    rotators_ = {};
    horses_.clear();
    lastChoice_.valid = false;  // a new scene's path may stand where the old one's did
    for (const auto& o : world.objects()) {
        if (auto* stick = o->getComponent<packages::Joystick>()) joysticks_.all.emplace_back(stick);
        for (auto* horse : o->getComponents<packages::HorseLocomotion>()) horses_.emplace_back(horse);
        if (auto* button = o->getComponent<packages::SprintButton>()) sprintButtons_.all.emplace_back(button);
        if (o->tag() == game::tag::kRotator) rotators_.all.emplace_back(o.get());
    }
}

engine::Object* AutoPlayer::see(engine::World& world, Watched what) {
    static constexpr const char* kNames[kWatched] = {
        names::kPrivacyPanel,  names::kLoadingCanvas,    names::kPopUpCanvas,          names::kMenuCanvas,
        names::kModeCanvas,    names::kSelectModeButton, names::kLevelSelectionCanvas, names::kSelectButton,
        names::kGameWinCanvas, names::kGameLooseCanvas,  names::kFinalSprintText};
    Sight& sight = sights_[what];
    if (!sight.looked || (sight.found && !sight.object)) {
        engine::Object* o = const_cast<engine::Object*>(findAny(world, kNames[what]));
        sight.object = o;
        sight.canvas = o ? o->getComponent<engine::Canvas>() : nullptr;
        sight.looked = true;
        sight.found = o != nullptr;
    }
    return sight.object.get();
}

bool AutoPlayer::shown(engine::World& world, Watched what) {
    // As isShown() judges, with the canvas looked up once.
    engine::Object* o = see(world, what);
    if (!o) return false;
    if (const engine::Canvas* canvas = sights_[what].canvas.get()) return canvas->isActiveAndEnabled();
    return o->activeInHierarchy();
}

template <class T>
T* AutoPlayer::active(Candidates<T>& candidates) {
    // As the finds by type and by tag choose: an object that is active, a component also enabled.
    auto inUse = [](const T& t) {
        if constexpr (std::is_same_v<T, engine::Object>)
            return t.activeInHierarchy();
        else
            return t.isActiveAndEnabled();
    };
    auto onActiveObject = [](const T& t) {
        if constexpr (std::is_same_v<T, engine::Object>)
            return t.activeInHierarchy();
        else
            return t.object().activeInHierarchy();
    };
    if (candidates.current && inUse(*candidates.current)) return candidates.current.get();
    candidates.current = nullptr;
    for (const auto& c : candidates.all)
        if (c && onActiveObject(*c)) {
            candidates.current = c;
            break;
        }
    return candidates.current.get();
}

bool AutoPlayer::act(engine::World& world, const std::string& button) {
    if (!pressButton(world, button)) return false;
    nextAction_ = world.unscaledTime() + kThinkingTime;
    return true;
}

bool AutoPlayer::beforeFrame(engine::World& world) {
    if (racesWanted_ >= 0 && racesFinished_ >= racesWanted_) return false;
    if (world.sceneLoads() != sceneLoads_) lookAround(world);
    if (world.activeSceneIndex() == 2) {
        race(world);
    } else {
        resultSeen_ = false;
        sprinting_ = false;
        if (world.unscaledTime() >= nextAction_) menus(world);
    }
    return !(racesWanted_ >= 0 && racesFinished_ >= racesWanted_);
}

void AutoPlayer::steer() {
    packages::Joystick* stick = active(joysticks_);
    engine::Object* rotator = active(rotators_);
    if (!stick || !rotator) return;
    // The horse under the rotator, looked up again only when the rotator stands on another model.
    engine::Object* model = rotator->parent();
    if (model != steeredModel_.get() || steeredHorse_.empty()) {
        steeredModel_ = model;
        steeredHorse_ = model ? model->getComponent<packages::HorseLocomotion>() : nullptr;
    }
    const packages::HorseLocomotion* horse = steeredHorse_.get();
    const packages::CoursePath* path = horse ? horse->runningPath() : nullptr;
    if (!path) {
        stick->setInput(0.0f, 0.0f);
        return;
    }
    const float here = horse->distance();
    const float lane = horse->lane();
    // The lanes of the horses in the way: of the field as a find by type sees it (the scene's horses on
    // active objects; between frames a destroyed horse is already gone), those running close ahead or
    // beside. Read once, then weighed against every lane.
    trafficLanes_.clear();
    for (const auto& ref : horses_) {
        const packages::HorseLocomotion* other = ref.get();
        if (!other || !other->object().activeInHierarchy() || other == horse || !other->running()) continue;
        const float gap = other->distance() - here;
        if (gap > -kBeside && gap < kTrafficAhead) trafficLanes_.push_back(other->lane());
    }
    LaneChoice& last = lastChoice_;
    if (!last.valid || last.path != path || last.here != here || last.lane != lane ||
        last.traffic != trafficLanes_) {
        last.valid = true;
        last.path = path;
        last.here = here;
        last.lane = lane;
        last.traffic = trafficLanes_;  // into the kept buffer
        last.target = chooseLane(*path, here, lane);
    }
    const float target = last.target;
    const float off = target - lane;
    stick->setInput(std::fabs(off) > kSteerDeadband ? (off > 0 ? 1.0f : -1.0f) : 0.0f, 0.0f);
}

float AutoPlayer::chooseLane(const packages::CoursePath& path, float here, float lane) const {
    // The lane wanted: the inside of the bend ahead (a right-hand turn has its inside to the right); on a
    // straight with no bend in sight, the lane it has.
    const float turn = path.turnAhead(here, kBendLookAhead);
    const float wanted = std::fabs(turn) > kBendTurn ? (turn > 0 ? kInsideLane : -kInsideLane) : lane;
    return cheapestLane(wanted, lane, trafficLanes_);
}

bool AutoPlayer::laneBlocked(float candidate, std::span<const float> traffic) {
    for (const float taken : traffic)
        if (std::fabs(taken - candidate) < packages::HorseLocomotion::kLaneWidth + kLaneMargin) return true;
    return false;
}

float AutoPlayer::laneCost(float candidate, float wanted, float lane, std::span<const float> traffic) {
    return std::fabs(candidate - wanted) + 0.5f * std::fabs(candidate - lane) +
           (laneBlocked(candidate, traffic) ? kBlockedCost : 0.0f);
}

float AutoPlayer::cheapestLane(float wanted, float lane, std::span<const float> traffic) {
    auto blocked = [&](float candidate) { return laneBlocked(candidate, traffic); };
    // Of the lanes weighed (in this order), the cheapest, the first of equal ones.
    float target = lane, best = std::numeric_limits<float>::max();
    auto weigh = [&](int i) {
        const float candidate = laneAt(i);
        if (const float c = laneCost(candidate, wanted, lane, traffic); c < best) {
            best = c;
            target = candidate;
        }
    };
    if (!(std::fabs(lane) < kNarrowedLaneBound)) {
        for (int i = 0; i < kLanes; ++i) weigh(i);
        return target;
    }
    // The cost falls by at least a quarter a lane step toward the lane wanted and grows beyond it, and
    // within the bound any free lane costs less than a blocked one: the cheapest is the nearest free lane
    // below or above the one wanted, or, when every lane is blocked, the nearest either side.
    int above = std::clamp(static_cast<int>(std::ceil((wanted + kInsideLane) / kLaneStep)), 0, kLanes);
    while (above > 0 && laneAt(above - 1) >= wanted) --above;
    while (above < kLanes && laneAt(above) < wanted) ++above;
    int below = above - 1, over = above;
    while (below >= 0 && blocked(laneAt(below))) --below;
    while (over < kLanes && blocked(laneAt(over))) ++over;
    if (below < 0 && over >= kLanes) {
        below = above - 1;
        over = above;
    }
    if (below >= 0) weigh(below);
    if (over < kLanes) weigh(over);
    return target;
}

void AutoPlayer::menus(engine::World& world) {
    if (shown(world, PrivacyPanel)) {
        act(world, names::kAgree);
        return;
    }
    if (shown(world, LoadingCanvas)) return;
    if (shown(world, PopUpCanvas)) {
        act(world, names::kPopUpOk);
        return;
    }
    if (shown(world, MenuCanvas)) {
        act(world, names::kPlay);
        return;
    }
    engine::SettingsStore& store = world.settings();
    const int mode = game::currentMode(store);
    if (shown(world, ModeCanvas)) {
        if (!shown(world, SelectModeButton)) {
            act(world, names::modeButton(mode + 1));
        } else {
            act(world, names::kSelectModeButton);
        }
        return;
    }
    if (shown(world, LevelSelectionCanvas)) {
        const int highest =
            std::clamp(store.getInt(game::composedKey(game::keys::UnlockLevel, mode), 0), 0, 9);
        const bool chosen = shown(world, SelectButton) && store.getInt(game::keys::No.name, 0) == highest;
        if (!chosen) {
            act(world, names::levelButton(highest + 1));
        } else {
            act(world, names::kSelectButton);
        }
    }
}

void AutoPlayer::race(engine::World& world) {
    // Results first: they end a race.
    const bool won = shown(world, GameWinCanvas);
    const bool lost = shown(world, GameLooseCanvas);
    if (won || lost) {
        if (!resultSeen_) {
            resultSeen_ = true;
            sprinting_ = false;
            ++racesFinished_;
            const std::string result =
                "autoplay: race " + std::to_string(racesFinished_) + (won ? " won" : " lost");
            report_ ? report_(result) : engine::Log::info(result);
            nextAction_ = world.unscaledTime() + 1.0;  // a look at the result
            return;
        }
        if (world.unscaledTime() >= nextAction_ && !(racesWanted_ >= 0 && racesFinished_ >= racesWanted_))
            act(world, won ? names::kNextLevel : names::kLossRestart);
        return;
    }
    resultSeen_ = false;

    // The start: tap while the slider stands in the perfect window.
    game::StartRace* start = game::StartRace::instance.get();
    if (start && start->slider && start->Race_Button && start->Race_Button->activeInHierarchy()) {
        const float v = start->slider->value();
        if (v >= kPerfectFrom && v <= kPerfectTo)
            if (auto* tap = start->Race_Button->getComponent<engine::Button>()) tap->press();
    }

    if (steers) steer();

    // Sprint from the final-stretch banner to the line.
    if (shown(world, FinalSprintText)) sprinting_ = true;
    if (sprinting_)
        if (packages::SprintButton* button = active(sprintButtons_); button && !button->held())
            button->hold(true);
}

}  // namespace app
