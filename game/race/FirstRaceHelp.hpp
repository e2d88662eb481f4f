#pragma once
// The first race of a new store shows how to play over its start, once: the help stands while the start
// waits for the tap and goes with the release, and the store remembers it was seen.
#include "engine/component.hpp"
#include "engine/object.hpp"
#include "engine/ref.hpp"

namespace game {

class FirstRaceHelp : public engine::Component {
public:
    engine::Ref<engine::Object> panel;

    void start() override;   // shows the panel when the store has never had it tapped away
    void update() override;  // hides it for good at the release

private:
    bool showing_ = false;
};

}  // namespace game
