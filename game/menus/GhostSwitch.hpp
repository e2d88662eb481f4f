#pragma once
// The Settings switch of the ghost horse: one button whose label says whether the best run of a level
// rides along in its next races ("Ghost: On") or not ("Ghost: Off"); a press turns it over. Kept in the
// store under its own key, on until the player turns it off.
#include "engine/component.hpp"
#include "engine/ref.hpp"
#include "engine/ui.hpp"

namespace game {

class GhostSwitch : public engine::Component {
public:
    engine::Ref<engine::Text> label;

    void onEnable() override;  // shows the stored choice each time the screen opens
    void Toggle();

private:
    void show();
};

}  // namespace game
