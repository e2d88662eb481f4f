#include "app/headless/autoplayer.hpp"

#include <algorithm>
#include <cmath>

#include "app/common/ui_actions.hpp"
#include "engine/log.hpp"
#include "engine/settings_store.hpp"
#include "engine/ui.hpp"
#include "game/race/StartRace.hpp"
#include "game/scene_names.hpp"
#include "game/state/saved_keys.hpp"
#include "packages/animal_controller/SprintButton.hpp"
#include "packages/joystick/Joystick.hpp"

namespace app {
namespace {

constexpr double kThinkingTime = 0.4;  // real seconds between two presses, as a person would take
constexpr float kPerfectFrom = 0.66f;  // taps inside the perfect window, with room for a frame's fill
constexpr float kPerfectTo = 0.76f;

namespace names = game::names;

}  // namespace

engine::Object* AutoPlayer::find(engine::World& world, const std::string& name) {
    if (world.activeSceneIndex() != scene_) {
        found_.clear();
        scene_ = world.activeSceneIndex();
    }
    auto it = found_.find(name);
    if (it != found_.end() && it->second) return it->second.get();
    engine::Object* o = const_cast<engine::Object*>(findAny(world, name));
    found_[name] = o;
    return o;
}

bool AutoPlayer::shown(engine::World& world, const std::string& name) {
    engine::Object* o = find(world, name);
    return o && isShown(*o);
}

bool AutoPlayer::act(engine::World& world, const std::string& button) {
    if (!pressButton(world, button)) return false;
    nextAction_ = world.unscaledTime() + kThinkingTime;
    return true;
}

bool AutoPlayer::beforeFrame(engine::World& world) {
    if (racesWanted_ >= 0 && racesFinished_ >= racesWanted_) return false;
    if (world.activeSceneIndex() == 2) {
        race(world);
    } else {
        resultSeen_ = false;
        sprinting_ = false;
        if (world.unscaledTime() >= nextAction_) menus(world);
    }
    return !(racesWanted_ >= 0 && racesFinished_ >= racesWanted_);
}

void AutoPlayer::menus(engine::World& world) {
    if (shown(world, names::kPrivacyPanel)) {
        act(world, names::kAgree);
        return;
    }
    if (shown(world, names::kLoadingCanvas)) return;
    if (shown(world, names::kPopUpCanvas)) {
        act(world, names::kPopUpOk);
        return;
    }
    if (shown(world, names::kMenuCanvas)) {
        act(world, names::kPlay);
        return;
    }
    engine::SettingsStore& store = world.settings();
    const int mode = game::currentMode(store);
    if (shown(world, names::kModeCanvas)) {
        if (!shown(world, names::kSelectModeButton)) {
            act(world, names::modeButton(mode + 1));
        } else {
            act(world, names::kSelectModeButton);
        }
        return;
    }
    if (shown(world, names::kLevelSelectionCanvas)) {
        const int highest =
            std::clamp(store.getInt(game::composedKey(game::keys::UnlockLevel, mode), 0), 0, 9);
        const bool chosen =
            shown(world, names::kSelectButton) && store.getInt(game::keys::No.name, 0) == highest;
        if (!chosen) {
            act(world, names::levelButton(highest + 1));
        } else {
            act(world, names::kSelectButton);
        }
    }
}

void AutoPlayer::race(engine::World& world) {
    // Results first: they end a race.
    const bool won = shown(world, names::kGameWinCanvas);
    const bool lost = shown(world, names::kGameLooseCanvas);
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

    // Steering: back towards the middle of the course whenever the horse drifts off it.
    packages::Joystick* stick = active(world, joystick_);
    if (!rotator_ || !rotator_->activeInHierarchy()) rotator_ = world.findWithTag(game::tag::kRotator);
    engine::Object* rotator = rotator_.get();
    if (stick && rotator) {
        const float x = rotator->transform().localPosition().x;
        stick->setInput(std::fabs(x) > 0.4f ? (x > 0 ? -1.0f : 1.0f) : 0.0f, 0.0f);
    }

    // Sprint from the final-stretch banner to the line.
    if (shown(world, names::kFinalSprintText)) sprinting_ = true;
    if (sprinting_)
        if (packages::SprintButton* button = active(world, sprintButton_); button && !button->held())
            button->hold(true);
}

}  // namespace app
