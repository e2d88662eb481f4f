#pragma once
// What a player can see and press, by name: the script driver and the built-in player both use these.
#include <string>

#include "engine/world.hpp"

namespace engine {
class Button;
}  // namespace engine

namespace app {

// Any live object of that name, active or not (so that hidden ones can be asked about).
const engine::Object* findAny(const engine::World& world, const std::string& name);
// Shown: a canvas when its canvas component is enabled and active; any other object when active.
bool isShown(const engine::Object& object);
bool isShown(const engine::World& world, const std::string& name);  // false when there is no such object
// The shown, input-accepting button on the object named `name`, or else one labelled `name`; or null.
engine::Button* findButton(engine::World& world, const std::string& name);
// Presses that button.
bool pressButton(engine::World& world, const std::string& name);

}  // namespace app
