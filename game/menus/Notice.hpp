#pragma once
// A short message for the player that shows for a few seconds and goes ("Star is yours!"): what
// answers a purchase, a selection or a reward.
#include <string>

#include "engine/component.hpp"
#include "engine/ref.hpp"
#include "engine/ui.hpp"

namespace game {

class Notice : public engine::Component {
public:
    engine::Ref<engine::Text> text;  // empty: the text on this object
    float seconds = 2.5f;            // of game time the message stays

    void start() override;  // hidden until there is something to say
    // Shows the message (replacing one still shown) and hides it `seconds` later.
    void Show(const std::string& message);

private:
    void hide();
};

}  // namespace game
