#include "packages/race_positions/RacePositionTracker.hpp"

#include <algorithm>
#include <vector>

#include "engine/object.hpp"
#include "engine/world.hpp"
#include "packages/race_positions/InsertionSort.hpp"

namespace packages {

void RacePositionTracker::awake() {
    if (horse) return;
    for (engine::Object* o = &object(); o && !horse; o = o->parent())
        horse = o->getComponent<HorseLocomotion>();
}

float RacePositionTracker::projectedProgress() const {
    if (!path && !foundPath_) foundPath_ = world().findObjectOfType<CoursePath>();
    CoursePath* course = path ? path.get() : foundPath_.get();
    if (!course) return 0.0f;
    const Projected now{course, transform().worldVersion(), course->transform().worldVersion(),
                        course->waypoints.version(), projected_.distance};
    if (now.course != projected_.course || now.racerVersion != projected_.racerVersion ||
        now.courseVersion != projected_.courseVersion || now.pointsVersion != projected_.pointsVersion) {
        projected_ = now;
        projected_.distance = course->project(transform().position()).distance;
    }
    return projected_.distance;
}

RacePositionTracker::Field& RacePositionTracker::field() const {
    if (!field_) field_ = &world().perWorld<Field>();
    return *field_;
}

void RacePositionTracker::onEnable() {
    racing().push_back(this);
}

void RacePositionTracker::onDisable() {
    std::erase(racing(), this);
}

RacePositionTracker::~RacePositionTracker() {
    std::erase(racing(), this);
}

void RacePositionTracker::fixedUpdate() {
    // The whole field at once: ranking one racer against values read at other moments could give two
    // racers the same place while they change order.
    // The last tracker of this world to run in a step ranks the field for all, once every racer has
    // moved in this step.
    const uint64_t step = world().physicsStepCount();
    steppedAt_ = step;
    for (const RacePositionTracker* t : racing())
        if (t->steppedAt_ != step) return;
    rankField();
}

void RacePositionTracker::rankField() {
    const std::vector<RacePositionTracker*>& racers = racing();
    std::vector<Entry>& ranking = field().ranking;
    ranking.clear();
    for (RacePositionTracker* t : racers) ranking.push_back({t, t->progress()});
    // Farthest first, equals in field order.
    insertionSort(ranking, [](const Entry& a, const Entry& b) { return a.progress > b.progress; });
    for (size_t k = 0; k < ranking.size(); ++k) ranking[k].tracker->position_ = static_cast<int>(k);
}

}  // namespace packages
