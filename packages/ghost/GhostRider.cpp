#include "packages/ghost/GhostRider.hpp"

#include <glm/gtc/quaternion.hpp>

#include "engine/object.hpp"

namespace packages {

void GhostRider::rideAt(float t) {
    const GhostPose pose = track.poseAt(t);
    // On its start mark it would stand inside the player's horse, which starts there too.
    const bool onStartMark =
        !track.empty() && glm::distance(pose.position, track.samples().front().position) < 0.05f;
    if (track.empty() || t < 0.0f || t > track.duration() || onStartMark) {
        shown_ = galloping_ = false;
        return;
    }
    engine::Transform& at = transform();
    const glm::vec3 was = at.position();
    at.setPosition(pose.position);
    at.setRotation(glm::angleAxis(pose.heading, glm::vec3(0, 1, 0)));
    if (shown_ && t >= lastTime_) distance_ += glm::distance(was, pose.position);
    // Galloping while the ride goes on from here, standing still in the gates, paused or not.
    const GhostPose next = track.poseAt(t + GhostTrack::kSampleSeconds);
    galloping_ = glm::distance(next.position, pose.position) > 0.01f;
    lastTime_ = t;
    shown_ = true;
}

}  // namespace packages
