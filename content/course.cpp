#include "content/course.hpp"

#include <cmath>
#include <string>

#include "engine/physics.hpp"
#include "game/race/Sprint.hpp"
#include "game/scene_names.hpp"
#include "packages/course/CoursePath.hpp"

namespace content {
namespace {

constexpr float kStep = 4.0f;  // waypoint spacing along bends

// Walks the segments, calling visit(distance, point, heading) every `step` units.
template <class Visit>
void walk(const LevelDescription& level, float step, Visit visit) {
    glm::vec3 at(0.0f);
    float heading = 0.0f;  // radians; 0 runs along +z, positive turns right (towards +x)
    float distance = 0.0f;
    visit(distance, at, heading);
    for (const Segment& s : level.segments) {
        const int pieces = s.turn == 0.0f ? 1 : std::max(1, static_cast<int>(std::ceil(s.length / step)));
        const float piece = s.length / static_cast<float>(pieces);
        const float turnPerPiece = glm::radians(s.turn) / static_cast<float>(pieces);
        for (int i = 0; i < pieces; ++i) {
            // Half the turn before the piece and half after keeps the polyline on the arc.
            heading += turnPerPiece * 0.5f;
            at += glm::vec3(std::sin(heading), 0.0f, std::cos(heading)) * piece;
            heading += turnPerPiece * 0.5f;
            distance += piece;
            visit(distance, at, heading);
        }
    }
}

engine::Object& zone(engine::World& world, engine::Object& parent, const packages::CoursePath& path,
                     const std::string& name, const std::string& tag, float from, float length, float lateral,
                     float width) {
    engine::Object& z = world.createObject(name, &parent);
    z.setTag(tag);
    const float middle = from + length * 0.5f;
    const glm::vec3 centre = path.pointAt(middle) + path.sideAt(middle) * lateral;
    z.transform().setPosition(centre + glm::vec3(0, 1, 0));
    z.transform().lookAt(centre + glm::vec3(0, 1, 0) + path.directionAt(middle));
    auto& box = z.addComponent<engine::BoxCollider>();
    box.isTrigger = true;
    box.size = {width, 4.0f, length};
    return z;
}

}  // namespace

std::vector<glm::vec3> courseWaypoints(const LevelDescription& level) {
    std::vector<glm::vec3> points;
    float last = 0.0f;
    walk(level, kStep, [&](float, glm::vec3 at, float heading) {
        points.push_back(at);
        last = heading;
    });
    // The run-out: the last straight goes on past the end of the course.
    points.push_back(points.back() + glm::vec3(std::sin(last), 0.0f, std::cos(last)) * kRunOut);
    return points;
}

std::vector<Bend> bends(const LevelDescription& level) {
    std::vector<Bend> found;
    float distance = 0.0f;
    for (const Segment& s : level.segments) {
        if (s.turn != 0.0f) found.push_back({distance, distance + s.length, s.turn});
        distance += s.length;
    }
    return found;
}

float finishDistance(const LevelDescription& level) {
    float total = 0.0f;
    for (const Segment& s : level.segments) total += s.length;
    return total - 10.0f;
}

engine::Object& buildCourseLayout(engine::World& world, int index, glm::vec3 origin) {
    const LevelDescription& level = levels().at(static_cast<size_t>(index));
    engine::Object& layout = world.createObject("Level " + std::to_string(index));
    layout.addComponent<CourseLevel>().index = index;
    layout.transform().setPosition(origin);
    auto& path = layout.addComponent<packages::CoursePath>();
    path.waypoints = courseWaypoints(level);
    path.runOut = path.length() - finishDistance(level);  // everything beyond the finish

    engine::Object& marks = world.createObject("StartMarks", &layout);
    for (int k = 0; k < kRacers; ++k) {
        engine::Object& mark = world.createObject("Mark " + std::to_string(k), &marks);
        mark.transform().setPosition(path.pointAt(kStartDistance) +
                                     path.sideAt(kStartDistance) * kStartLanes[k]);
    }

    // Rails: a wall post every 8 units on both sides; the steering holds when one is within 5 units.
    engine::Object& walls = world.createObject("Walls", &layout);
    const float end = path.length();
    for (float d = 0.0f; d <= end; d += 8.0f)
        for (float side : {-1.0f, 1.0f}) {
            engine::Object& post = world.createObject(side < 0 ? "Wall L" : "Wall R", &walls);
            post.setTag(game::tag::kWall);
            post.transform().setPosition(path.pointAt(d) + path.sideAt(d) * (side * kWallOffset));
        }

    // Turn zones over the bends (created before the right-wall zones: see TurnCollider), then a
    // right-wall zone along the outer rail of each left bend.
    engine::Object& zones = world.createObject("Zones", &layout);
    const float band = 2.0f * kCourseHalfWidth + 4.0f;
    for (const Bend& b : bends(level))
        for (float d = b.from; d < b.to; d += 10.0f)
            zone(world, zones, path, "Turn", game::tag::kTurnCollider, d, std::min(10.0f, b.to - d), 0.0f,
                 band);
    for (const Bend& b : bends(level))
        if (b.turn < 0.0f)
            zone(world, zones, path, "RightWall", game::tag::kRightCollider, b.from, b.to - b.from,
                 kCourseHalfWidth - 1.0f, 3.0f);
    for (float from : level.sprintZones)
        zone(world, zones, path, "SprintZone", "Untagged", from, kSprintZoneLength, 0.0f, band)
            .addComponent<game::Sprint>();
    zone(world, zones, path, "FinalStretch", game::tag::kFinalSprint, level.finalStretch, 4.0f, 0.0f, band);
    zone(world, zones, path, "Finish", game::tag::kFinishCollider, finishDistance(level), 2.0f, 0.0f, band);
    return layout;
}

}  // namespace content
