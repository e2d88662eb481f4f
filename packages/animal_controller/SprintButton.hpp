#pragma once
// The player's sprint button: while it is held, the horse sprints, for as long as its stamina lasts.
// A tap (a click, where nothing can be held) gives a short burst. Stamina is counted in game time and
// does not come back within a race, so a sprint is a choice of where to spend it. While the horse sprints
// the button's face shows its pressed picture, whatever holds it (a finger, a key, a script); when the
// stamina is nearly spent the bar pulses.
#include <string>

#include "engine/component.hpp"
#include "engine/ref.hpp"
#include "engine/ui.hpp"
#include "packages/animal_controller/HorseLocomotion.hpp"

namespace packages {

class SprintButton final : public engine::Component {
public:
    engine::Ref<HorseLocomotion> horse;
    float stamina = 8.0f;                   // seconds of sprint left
    float burst = 1.5f;                     // seconds a tap sprints for
    engine::Ref<engine::Image> staminaBar;  // optional: its fill shows the share of stamina left
    engine::Ref<engine::Image> face;        // optional: the button's own picture
    std::string upPicture = "sprintButton", pressedPicture = "sprintButtonPressed";
    float lowShare = 0.25f;     // below this share of stamina left the bar pulses
    float pulseSeconds = 0.5f;  // one pulse: the bar fades and comes back

    void hold(bool held);  // the front-end's press and release, the script's `sprint S`
    void tap();            // a click: a burst
    bool held() const { return held_; }

    void fixedUpdate() override;
    void onDisable() override;  // lets go: a hidden button holds nothing

private:
    void showOn(engine::Image& bar, float share);

    float full_ = -1.0f;      // the stamina at the first step, what the bar's full length stands for
    float barAlpha_ = -1.0f;  // the bar's own opacity, found at the first step
    bool held_ = false;
    float burstLeft_ = 0.0f;
};

}  // namespace packages
