#pragma once
// Runs a horse along the course path. The horse stands where it was put (its start mark) until
// startRunning, usually its starter's event; then, each physics step, it covers its speed (or its sprint
// speed while sprinting) along the path, keeping the sideways lane and height it started at and facing
// the running direction. It stops at the end of the path.
//
// Sideways steering: the player's horse model hangs its body, camera target and racer object under a
// rotator child whose local x is the sideways offset; the steering moves the rotator and the horse
// follows it because it hangs below it. The locomotion moves the model root on its lane.
//
// The horse's object carries an engine::Body, and a BoxCollider on it or below it, so that the course's
// trigger zones (turns, walls, sprint zones, the finish) see it.
#include "engine/component.hpp"
#include "engine/ref.hpp"
#include "packages/course/CoursePath.hpp"

namespace packages {

class HorseLocomotion : public engine::Component {
public:
    engine::Ref<CoursePath> path;  // empty: the active course path of the scene when the horse starts
    float speed = 12.0f;           // units per second of game time along the path
    float sprintSpeed = 18.0f;     // units per second while sprinting

    void startRunning();  // leaves the start mark; again while running does nothing
    void stopRunning();   // stands where it is
    void setSprint(bool on) { sprinting_ = on; }
    void sprintOn() { setSprint(true); }    // for authored events
    void sprintOff() { setSprint(false); }  // for authored events

    bool running() const { return running_; }
    bool sprinting() const { return sprinting_; }
    float currentSpeed() const { return sprinting_ ? sprintSpeed : speed; }
    float distance() const { return distance_; }  // covered along the path: the horse's race progress
    float lane() const { return lane_; }          // sideways offset from the path, to the right

    void fixedUpdate() override;

private:
    void place();
    engine::Ref<CoursePath> runningPath_;
    float distance_ = 0.0f;
    float lane_ = 0.0f;
    float height_ = 0.0f;
    bool running_ = false;
    bool sprinting_ = false;
};

}  // namespace packages
