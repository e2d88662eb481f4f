#include "packages/animal_controller/HorseLocomotion.hpp"

#include "engine/log.hpp"
#include "engine/object.hpp"
#include "engine/world.hpp"

namespace packages {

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
    height_ = at.height;
    running_ = true;
}

void HorseLocomotion::stopRunning() {
    running_ = false;
}

void HorseLocomotion::fixedUpdate() {
    if (!running_) return;
    CoursePath* course = runningPath_.get();
    if (!course) {  // the course went with its layout
        running_ = false;
        return;
    }
    const float end = course->length();
    distance_ += currentSpeed() * world().deltaTime();
    if (distance_ >= end) {
        distance_ = end;
        running_ = false;
    }
    place();
}

void HorseLocomotion::place() {
    const CoursePath::Sample here = runningPath_->sampleAt(distance_);
    const glm::vec3 at = here.point + here.side * lane_ + glm::vec3(0.0f, height_, 0.0f);
    transform().setPosition(at);
    transform().lookAt(at + glm::vec3(here.direction.x, 0.0f, here.direction.z));
}

}  // namespace packages
