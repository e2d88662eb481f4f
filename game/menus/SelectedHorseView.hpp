#pragma once
// The "Your Horse" screen's own picture of the selected horse: each time its canvas comes on screen it
// shows the selected horse's picture and name, read from the store at that moment.
#include <string>
#include <vector>

#include "engine/component.hpp"
#include "engine/object.hpp"
#include "engine/ref.hpp"
#include "engine/ui.hpp"
#include "game/state/stored_index.hpp"

namespace game {

class SelectedHorseView : public engine::Component {
public:
    engine::Ref<engine::Canvas> canvas;               // the screen it belongs to
    std::vector<engine::Ref<engine::Object>> horses;  // one picture per store horse, in store order
    engine::Ref<engine::Text> name;

    void update() override;

private:
    void show();

    bool wasShown_ = false;
    StoredIndexGuard stored_{"SelectedHorseView"};  // a damaged selected horse falls back to 0, logged once
};

}  // namespace game
