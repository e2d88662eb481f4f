/*
 * Moves a horse by advancing a path distance and a sideways lane, then deriving its transform from
 * both. Starting projects the standing horse onto the path and links it with the others, so that
 * each can look for one ahead. A running horse's physics step then finds the blocker, settles the
 * pace, shifts the lane, turns pace into path distance for that lane and places the horse, in that
 * order. Horses read each other's distance, lane and pace directly.
 */
#include "packages/animal_controller/HorseLocomotion.hpp"

#include <algorithm>
#include <cmath>

#include "engine/log.hpp"
#include "engine/object.hpp"
#include "engine/world.hpp"

namespace packages {
namespace {

constexpr float kStretchSpan = 2.0f;  // path units either side over which a lane's length is measured

}  // namespace

void HorseLocomotion::startRunning() {
    if (running_) return;
    CoursePath* course = path ? path.get() : world().findObjectOfType<CoursePath>();
    if (!course) {
        engine::Log::error("HorseLocomotion on \"" + object().name() + "\": no course path to run on");
        return;
    }
    runningPath_ = course;
    const CoursePath::Projection at = course->project(transform().position());
    distance_ = at.distance;
    lane_ = at.lateral;
    ownLane_ = lane_;
    // The height found here is kept for the whole run; place adds it back to the path's own at
    // each step.
    height_ = at.height;
    pace_ = 0.0f;
    heldFor_ = 0.0f;
    hasTarget_ = false;
    blocker_ = nullptr;
    // The field: every horse of the scene, each knowing the others whichever starts first.
    field_.clear();
    for (HorseLocomotion* other : world().findObjectsOfType<HorseLocomotion>()) {
        if (other == this) continue;
        field_.emplace_back(other);
        const bool known = std::any_of(other->field_.begin(), other->field_.end(),
                                       [this](const engine::Ref<HorseLocomotion>& h) { return h == this; });
        if (!known) other->field_.emplace_back(this);
    }
    running_ = true;
}

void HorseLocomotion::stopRunning() {
    // Distance and lane stay, but a new start projects the horse afresh, and others no longer
    // count it as a blocker.
    running_ = false;
}

float HorseLocomotion::lane() const {
    const engine::Object* steered = steering.get();
    return lane_ + (steered ? steered->transform().localPosition().x : 0.0f);
}

HorseLocomotion* HorseLocomotion::findBlocker(const CoursePath* course) const {
    HorseLocomotion* nearest = nullptr;
    // Starting at the block gap lets one comparison reject horses too far ahead and those beyond
    // the nearest so far.
    float nearestGap = kBlockGap;
    const float mine = lane();
    for (const engine::Ref<HorseLocomotion>& ref : field_) {
        HorseLocomotion* other = ref.get();
        if (!other || !other->running_) continue;
        // The gap first: most of the field is out of reach, and the course check reads a reference.
        const float gap = other->distance_ - distance_;
        if (gap <= 0.0f || gap > nearestGap || other->runningPath_.get() != course) continue;
        if (std::fabs(other->lane() - mine) >= kLaneWidth) continue;
        nearest = other;
        nearestGap = gap;
    }
    return nearest;
}

bool HorseLocomotion::laneFree(float lane) const {
    const CoursePath* course = runningPath_.get();
    for (const engine::Ref<HorseLocomotion>& ref : field_) {
        const HorseLocomotion* other = ref.get();
        if (!other || !other->running_) continue;
        const float gap = other->distance_ - distance_;
        // The window runs from 3 units behind to 6 ahead, so moving over neither cuts in front of
        // a close follower nor leads straight into another block.
        if (gap > -kBlockGap && gap < 2.0f * kBlockGap && other->runningPath_.get() == course &&
            std::fabs(other->lane() - lane) < kLaneWidth)
            return false;
    }
    return true;
}

void HorseLocomotion::moveOut(const HorseLocomotion& ahead, float dt) {
    if (hasTarget_ && std::fabs(targetLane_ - lane_) < 1e-4f) hasTarget_ = false;  // there, and held again
    if (!hasTarget_) {
        // Beside the one ahead, on the side nearer this horse first, then the other.
        const float side = lane_ >= ahead.lane() ? 1.0f : -1.0f;
        for (float s : {side, -side}) {
            // 1.25 lane widths is 2 units, enough to clear the block: behind a horse at 3, a horse
            // at 3.5 tries 5, beyond the limit of 4, then 1.
            const float candidate = ahead.lane() + s * kLaneWidth * 1.25f;
            if (std::fabs(candidate) <= kLaneLimit && laneFree(candidate)) {
                hasTarget_ = true;
                targetLane_ = candidate;
                break;
            }
        }
    }
    if (!hasTarget_) return;
    const float step = kMoveOutSpeed * dt;
    lane_ += std::clamp(targetLane_ - lane_, -step, step);
}

void HorseLocomotion::keepOwnLane(const CoursePath::View& course, float dt) {
    const float turn =
        CoursePath::turnBetween(course.directionAt(distance_, cursors_.here),
                                course.directionAt(distance_ + kBendLookAhead, cursors_.ahead));
    const float inside = std::fabs(turn) > kBendTurn ? (turn > 0.0f ? kInsideShift : -kInsideShift) : 0.0f;
    // The shift alone can pass the band: a start lane of 1.5 gives 5.5 for a positive turn, held
    // to 4, and -2.5 for a negative one.
    const float wanted = std::clamp(ownLane_ + inside, -kLaneLimit, kLaneLimit);
    if (std::fabs(wanted - lane_) < 1e-4f || !laneFree(wanted)) return;
    const float step = kMoveOutSpeed * dt;
    lane_ += std::clamp(wanted - lane_, -step, step);
}

float HorseLocomotion::stretch(const CoursePath::View& course) {
    const float from = std::max(0.0f, distance_ - kStretchSpan);
    const float to = std::min(course.length(), distance_ + kStretchSpan);
    if (to - from < 1e-3f) return 1.0f;
    const float l = lane();
    const CoursePath::Sample a = course.sampleAt(from, cursors_.behind);
    const CoursePath::Sample b = course.sampleAt(to, cursors_.before);
    const glm::vec3 chord = (b.point + b.side * l) - (a.point + a.side * l);
    const float across = std::sqrt(chord.x * chord.x + chord.z * chord.z);
    // The bounds keep a lane near a bend's centre from dividing the pace by almost nothing.
    return std::clamp(across / (to - from), 0.25f, 4.0f);
}

void HorseLocomotion::fixedUpdate() {
    if (!running_) return;
    const CoursePath* running = runningPath_.get();
    if (!running) {  // the course went with its layout
        running_ = false;
        return;
    }
    // Nothing in a horse's step moves the course, so it is checked for a change once, here.
    const CoursePath::View course = running->view();
    const float dt = world().deltaTime();
    HorseLocomotion* ahead = findBlocker(running);
    if (ahead != blocker_.get()) {
        heldFor_ = 0.0f;
        blocker_ = ahead;
    }
    // Saved before it is overwritten, since the run-out slows from the last step's pace: 12 at a
    // step of 0.02 becomes 11.92.
    const float before = pace_;
    pace_ = currentSpeed();
    if (ahead) {
        // One ahead that has started but not stepped yet still has pace 0, which would halt this
        // horse for a step.
        const float theirs = ahead->pace_ > 0.0f ? ahead->pace_ : ahead->currentSpeed();
        pace_ = std::min(pace_, theirs);
        heldFor_ += dt;
        if (ridesByItself && heldFor_ >= kMoveOutPatience) moveOut(*ahead, dt);
    } else if (hasTarget_) {
        // Finish the move begun, then keep the new lane a while.
        const float step = kMoveOutSpeed * dt;
        lane_ += std::clamp(targetLane_ - lane_, -step, step);
        if (std::fabs(targetLane_ - lane_) < 1e-4f) hasTarget_ = false;
    } else if (ridesByItself) {
        keepOwnLane(course, dt);
    }
    // Past the finish, in the run-out: easing from its pace down to a walk.
    if (running->runOut > 0.0f && distance_ >= course.raceLength())
        pace_ = std::max(kWalkSpeed, std::min(pace_, before - kSlowDown * dt));
    const float end = course.length();
    // Pace is in world units, distance in path units: on an inside lane with stretch 0.8, 12 over
    // a step of 0.02 covers 0.24, or 0.3 along the path.
    distance_ += pace_ * dt / stretch(course);
    if (distance_ >= end) {
        distance_ = end;
        running_ = false;
    }
    place(course);
}

void HorseLocomotion::place(const CoursePath::View& course) {
    const CoursePath::Sample here = course.sampleAt(distance_, cursors_.here);
    // Uses lane_ and not lane(): the steered child hangs below this transform and adds its own
    // offset.
    const glm::vec3 at = here.point + here.side * lane_ + glm::vec3(0.0f, height_, 0.0f);
    transform().setPosition(at);
    transform().lookAt(at + glm::vec3(here.direction.x, 0.0f, here.direction.z));
}

}  // namespace packages
