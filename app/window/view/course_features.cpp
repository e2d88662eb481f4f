/*
 * Reads the trigger zones and the rails of a course from the path's object and everything under
 * it. Both functions gather through walk, and its order shows in their results: zones of one kind,
 * and the points of one rail, stay in the order visited.
 */
#include "app/window/view/course_features.hpp"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/physics.hpp"
#include "game/scene_names.hpp"

namespace app {
namespace {

// Every object below the path's own, depth first in child order.
template <typename Visit>
void walk(const packages::CoursePath& path, Visit visit) {
    std::vector<const engine::Object*> stack{&path.object()};
    while (!stack.empty()) {
        const engine::Object* o = stack.back();
        stack.pop_back();
        // Pushed last to first, because the stack hands back the newest: of children A and B, A
        // and all below it are visited before B.
        for (int c = o->childCount() - 1; c >= 0; --c) stack.push_back(o->child(c));
        visit(*o);
    }
}

}  // namespace

std::vector<CourseZone> zonesOf(const packages::CoursePath& path, const RaceLook& look) {
    std::vector<CourseZone> zones;
    const float hw = look.courseHalfWidth;
    walk(path, [&](const engine::Object& o) {
        const engine::BoxCollider* box = o.getComponent<engine::BoxCollider>();
        if (!box || !box->isTrigger) return;
        CourseZone zone{};
        // Asked before the tags, so an object it accepts is a sprint zone whatever its tag; the
        // function may be unset.
        if (look.isSprintZone && look.isSprintZone(o))
            zone.kind = CourseZone::Sprint;
        else if (o.compareTag(game::tag::kTurnCollider))
            zone.kind = CourseZone::Turn;
        else if (o.compareTag(game::tag::kRightCollider))
            zone.kind = CourseZone::RightWall;
        else if (o.compareTag(game::tag::kFinalSprint))
            zone.kind = CourseZone::FinalSprint;
        else if (o.compareTag(game::tag::kFinishCollider))
            zone.kind = CourseZone::Finish;
        else
            return;
        // Where the zone lies along the course and across it: its volume, laid on the band.
        const engine::Transform& t = o.transform();
        const packages::CoursePath::Projection at = path.project(t.transformPoint(box->center));
        // The box's own x counts as across the course and its z as along it. A z size of 10 at
        // scale 2 gives a half of 10, so a centre at distance 300 spans 290 to 310.
        const glm::vec3 half = box->size.value() * t.lossyScale() * 0.5f;
        zone.from = at.distance - half.z;
        zone.to = at.distance + half.z;
        zone.left = std::max(at.lateral - half.x, -hw);
        zone.right = std::min(at.lateral + half.x, hw);
        zone.middle = at.distance;
        zone.lateral = at.lateral;
        zones.push_back(zone);
    });
    // Stable, so that zones of the same kind keep their walk order.
    std::stable_sort(zones.begin(), zones.end(),
                     [](const CourseZone& a, const CourseZone& b) { return a.kind < b.kind; });
    return zones;
}

std::vector<std::vector<glm::vec3>> railsOf(const packages::CoursePath& path) {
    std::vector<std::pair<const engine::Object*, std::string>> keys;
    std::vector<std::vector<glm::vec3>> rails;
    walk(path, [&](const engine::Object& o) {
        if (!o.compareTag(game::tag::kWall)) return;
        const std::pair<const engine::Object*, std::string> key{o.parent(), o.name()};
        // keys and rails grow together, so a key's index is its rail's. Walls share a rail only
        // when both parent and name match.
        auto it = std::find(keys.begin(), keys.end(), key);
        if (it == keys.end()) {
            keys.push_back(key);
            rails.emplace_back();
            // The push may have moved the keys, which leaves the old iterator invalid.
            it = keys.end() - 1;
        }
        rails[static_cast<size_t>(it - keys.begin())].push_back(o.transform().position());
    });
    return rails;
}

}  // namespace app
