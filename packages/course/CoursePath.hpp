#pragma once
// The running line of a course: a polyline of waypoints in running order. Horses run along it and a
// racer's progress is the distance it has covered along it, so every racer of a race is measured on the
// same scale: race positions rank racers by HorseLocomotion::distance(), or by project(position).distance
// for anything that does not run on a locomotion. One path per course layout, on the layout's object.
#include <glm/glm.hpp>
#include <vector>

#include "engine/component.hpp"

namespace packages {

class CoursePath : public engine::Component {
public:
    std::vector<glm::vec3> waypoints;  // in this object's local space, from the start to the end

    // Where a point lies relative to the path: how far along it (from the start), how far to the right of
    // it (negative: to the left) and how far above it.
    struct Projection {
        float distance = 0.0f;
        float lateral = 0.0f;
        float height = 0.0f;
    };

    float length() const;                            // in world units
    glm::vec3 pointAt(float distance) const;         // world point, distance clamped to [0, length]
    glm::vec3 directionAt(float distance) const;     // unit running direction of the segment there
    glm::vec3 sideAt(float distance) const;          // unit horizontal vector to the right of it
    Projection project(glm::vec3 worldPoint) const;  // onto the nearest point of the path

private:
    // The waypoints in world space, worked out again only when the layout moved or the waypoints
    // changed: every horse asks for them several times a physics step.
    const std::vector<glm::vec3>& worldPoints() const;
    mutable std::vector<glm::vec3> worldPoints_;
    mutable std::vector<glm::vec3> pointsFor_;  // the waypoints the cache was made from
    mutable glm::mat4 matrixFor_{0.0f};         // and the transform
};

}  // namespace packages
