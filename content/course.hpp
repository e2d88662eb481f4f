#pragma once
// A level's course layout, built from its description: the running line, the start marks, the walls
// along both sides, turn zones over the bends, right-wall zones beside the outer rail of left bends,
// sprint zones, the final-stretch volume and the finish.
#include <glm/glm.hpp>
#include <vector>

#include "content/tables.hpp"
#include "engine/component.hpp"
#include "engine/world.hpp"

namespace content {

// The running line of a description, as waypoints every few units (in the layout's own space), with a
// straight run-out beyond its end where the field slows to a walk after the finish.
inline constexpr float kRunOut = 60.0f;
std::vector<glm::vec3> courseWaypoints(const LevelDescription& level);

// Where a bend is: [from, to) along the course, and which way it turns.
struct Bend {
    float from, to;
    float turn;  // degrees over the bend, positive to the right
};
std::vector<Bend> bends(const LevelDescription& level);

// Distance along the course of the start marks and of the finish.
inline constexpr float kStartDistance = 5.0f;
float finishDistance(const LevelDescription& level);
// The lanes of the five start marks, in Horse order (the player first, then the rivals).
inline constexpr float kStartLanes[kRacers] = {0.0f, -4.0f, -2.0f, 2.0f, 4.0f};

// On a layout's root: which level's layout it is, so that a view finds the level's look.
class CourseLevel : public engine::Component {
public:
    int index = 0;
};

// Builds the layout under a new root named "Level <n>", placed at origin; child 0 holds the start marks.
engine::Object& buildCourseLayout(engine::World& world, int index, glm::vec3 origin);

}  // namespace content
