/*
 * Switches a rival's enable/disable component on when its collider enters the zone and off when it
 * leaves; both handlers go through one lookup.
 */
#include "game/race/Sprint.hpp"

#include "engine/object.hpp"
#include "engine/physics.hpp"
#include "game/menus/MultiTags.hpp"
#include "game/scene_names.hpp"
#include "packages/animal_controller/EnableDisableEvents.hpp"

namespace game {

namespace {
// The sprint switch of a rival's collider, or nullptr for anything else.
packages::EnableDisableEvents* rivalSprint(engine::BoxCollider& other) {
    engine::Object& o = other.object();
    const MultiTags* tags = o.getComponent<MultiTags>();
    // The order matters: an object without a tag list is turned away before its tags are asked
    // for.
    if (!tags || !tags->HasTag(tag::kAi)) return nullptr;
    return o.getComponent<packages::EnableDisableEvents>();
}
}  // namespace

void Sprint::onTriggerEnter(engine::BoxCollider& other) {
    if (auto* sprint = rivalSprint(other)) sprint->setEnabled(true);
}

void Sprint::onTriggerExit(engine::BoxCollider& other) {
    if (auto* sprint = rivalSprint(other)) sprint->setEnabled(false);
}

}  // namespace game
