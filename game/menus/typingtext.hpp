#pragma once
// Types the text it sits on character by character, each time it is enabled.
#include <string>

#include "engine/component.hpp"
#include "engine/ref.hpp"
#include "engine/sequence.hpp"
#include "engine/ui.hpp"

namespace game {

class typingtext : public engine::Component {
public:
    float textSpeed = 0.05f;  // seconds of game time after each character

    void onEnable() override;   // takes the text as the story, clears it and starts typing
    void onDisable() override;  // clears the text; a running typing carries on

    engine::Sequence PlayText();

private:
    engine::Ref<engine::Text> txt;
    std::string story;
};

}  // namespace game
