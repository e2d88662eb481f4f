#pragma once
// Pieces of a course for the tests of the race's components, laid along the x axis where their racer
// runs: tagged trigger zones, tagged markers, and the frame those tests step (one physics step).
#include "engine/physics.hpp"
#include "engine/world.hpp"

namespace testing_support {

inline constexpr float kPhysicsStep = 0.02f;  // a frame of exactly one physics step

// An object tagged `tag` at `position`, with nothing else on it (a wall the steering looks for).
inline engine::Object& taggedAt(engine::World& world, const char* name, const char* tag, glm::vec3 position) {
    engine::Object& o = world.createObject(name);
    o.setTag(tag);
    o.transform().setPosition(position);
    return o;
}

// A trigger cube of 4 units tagged `tag`, centred at `x` on the x axis: the turn, wall, sprint and
// final-stretch zones a racer runs through.
inline engine::Object& triggerZone(engine::World& world, const char* name, const char* tag, float x) {
    engine::Object& z = taggedAt(world, name, tag, {x, 0, 0});
    auto& box = z.addComponent<engine::BoxCollider>();
    box.isTrigger = true;
    box.size = {4, 4, 4};
    return z;
}

}  // namespace testing_support
