#pragma once
// Runs a horse along the course path. The horse stands where it was put (its start mark) until
// startRunning, usually its starter's event; then, each physics step, it covers its speed (or its sprint
// speed while sprinting) in the world along its own lane, its sideways offset from the path, facing the
// running direction. So the inside of a bend is shorter than the outside: its progress, the distance
// along the path it has reached, grows faster there. Past the finish, in the path's run-out, it slows to
// a walk; it stops at the end of the path.
//
// Lanes and blocks: a horse close behind another running in its lane is held to that one's pace until
// one of them leaves the lane. A horse that rides by itself (a rival) keeps a lane of its own: its start
// lane on the straights, shifted towards the inside of a bend ahead, drifting there only when that lane
// is free; held behind another, it waits a moment, then moves out into a free lane beside the one ahead.
// Its lanes stay within the band either side of the path.
//
// Sideways steering: the player's horse model hangs its body, camera target and racer object under a
// rotator child whose local x is the sideways offset; the steering moves the rotator and the horse
// follows it because it hangs below it. The locomotion moves the model root on its lane and, given the
// rotator as `steering`, counts the rotator's offset into the lane it runs and blocks in.
//
// The horse's object carries an engine::Body, and a BoxCollider on it or below it, so that the course's
// trigger zones (turns, walls, sprint zones, the finish) see it.
#include <vector>

#include "engine/component.hpp"
#include "engine/object.hpp"
#include "engine/ref.hpp"
#include "packages/course/CoursePath.hpp"

namespace packages {

class HorseLocomotion final : public engine::Component {
public:
    static constexpr float kLaneWidth = 1.6f;        // horses closer sideways than this share a lane
    static constexpr float kBlockGap = 3.0f;         // how close ahead along the path the one in front holds
    static constexpr float kLaneLimit = 4.0f;        // lanes chosen when moving out stay within this
    static constexpr float kMoveOutSpeed = 2.5f;     // sideways units per second while moving out
    static constexpr float kMoveOutPatience = 0.4f;  // seconds held before moving out
    static constexpr float kInsideShift = 4.0f;      // how far a rider by itself moves in for a bend
    static constexpr float kBendLookAhead = 30.0f;   // a bend this far ahead is ridden on its inside
    static constexpr float kBendTurn = 0.05f;        // the turn over the look-ahead that counts as a bend
    static constexpr float kWalkSpeed = 2.5f;        // world units per second, at the end of the run-out
    static constexpr float kSlowDown = 4.0f;         // units per second lost each second in the run-out

    engine::Ref<CoursePath> path;  // empty: the active course path of the scene when the horse starts
    float speed = 12.0f;           // units per second of game time, in the world
    float sprintSpeed = 18.0f;     // units per second while sprinting
    engine::Ref<engine::Object>
        steering;                // a child shifted sideways by the rider: its local x adds to the lane
    bool ridesByItself = false;  // keeps a lane of its own and moves out of blocks (a rival)

    void startRunning();  // leaves the start mark; again while running does nothing
    void stopRunning();   // stands where it is
    void setSprint(bool on) { sprinting_ = on; }
    void sprintOn() { setSprint(true); }    // for authored events
    void sprintOff() { setSprint(false); }  // for authored events

    bool running() const { return running_; }
    bool sprinting() const { return sprinting_; }
    float currentSpeed() const { return sprinting_ ? sprintSpeed : speed; }
    float distance() const { return distance_; }  // reached along the path: the horse's race progress
    float lane() const;                           // sideways offset from the path, to the right
    float pace() const { return pace_; }          // world units per second in the latest step
    const CoursePath* runningPath() const { return runningPath_.get(); }  // while running
    // The running horse ahead in this one's lane within the block gap, or nullptr: what holds it.
    const HorseLocomotion* blockedBy() const { return blocker_.get(); }

    void fixedUpdate() override;

private:
    void place(const CoursePath::View& course);
    HorseLocomotion* findBlocker(const CoursePath* course) const;  // on the course this horse runs
    void moveOut(const HorseLocomotion& ahead, float dt);
    // Towards the start lane, or its shift to the inside of a bend ahead.
    void keepOwnLane(const CoursePath::View& course, float dt);
    bool laneFree(float lane) const;                // no running horse beside or just ahead in that lane
    float stretch(const CoursePath::View& course);  // world length of this lane per unit of path, here

    engine::Ref<CoursePath> runningPath_;
    std::vector<engine::Ref<HorseLocomotion>> field_;  // the other horses of the race, found at the start
    engine::Ref<HorseLocomotion> blocker_;
    float distance_ = 0.0f;
    float lane_ = 0.0f;
    float ownLane_ = 0.0f;  // the start lane
    float height_ = 0.0f;
    float pace_ = 0.0f;
    float heldFor_ = 0.0f;  // seconds held by the same block
    bool hasTarget_ = false;
    float targetLane_ = 0.0f;
    bool running_ = false;
    bool sprinting_ = false;
    // The spots it samples the path at each step, moving on with it: its place, either end of the
    // stretch measured about it, and its look ahead for a bend.
    struct Cursors {
        CoursePath::Cursor here, behind, before, ahead;
    };
    Cursors cursors_;
};

}  // namespace packages
