#include "packages/course/CoursePath.hpp"

#include <algorithm>
#include <limits>

#include "engine/transform.hpp"

namespace packages {

namespace {
constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};

glm::vec3 horizontalRight(glm::vec3 direction) {
    const glm::vec3 right = glm::cross(kUp, direction);
    const float len = glm::length(right);
    return len > 1e-6f ? right / len : glm::vec3(1.0f, 0.0f, 0.0f);
}
}  // namespace

const std::vector<glm::vec3>& CoursePath::worldPoints() const {
    const glm::mat4 matrix = transform().localToWorld();
    if (matrix != matrixFor_ || waypoints != pointsFor_) {
        worldPoints_.clear();
        for (const glm::vec3& p : waypoints) worldPoints_.push_back(glm::vec3(matrix * glm::vec4(p, 1.0f)));
        matrixFor_ = matrix;
        pointsFor_ = waypoints;
    }
    return worldPoints_;
}

float CoursePath::length() const {
    const auto& points = worldPoints();
    float total = 0.0f;
    for (size_t k = 1; k < points.size(); ++k) total += glm::distance(points[k - 1], points[k]);
    return total;
}

glm::vec3 CoursePath::pointAt(float distance) const {
    const auto& points = worldPoints();
    if (points.empty()) return transform().position();
    float left = std::max(distance, 0.0f);
    for (size_t k = 1; k < points.size(); ++k) {
        const float segment = glm::distance(points[k - 1], points[k]);
        if (left <= segment && segment > 0.0f)
            return points[k - 1] + (points[k] - points[k - 1]) * (left / segment);
        left -= segment;
    }
    return points.back();
}

glm::vec3 CoursePath::directionAt(float distance) const {
    const auto& points = worldPoints();
    glm::vec3 direction = transform().forward();
    float left = std::max(distance, 0.0f);
    for (size_t k = 1; k < points.size(); ++k) {
        const float segment = glm::distance(points[k - 1], points[k]);
        if (segment <= 0.0f) continue;
        direction = (points[k] - points[k - 1]) / segment;
        if (left <= segment) break;
        left -= segment;
    }
    return direction;
}

glm::vec3 CoursePath::sideAt(float distance) const {
    return horizontalRight(directionAt(distance));
}

CoursePath::Projection CoursePath::project(glm::vec3 worldPoint) const {
    const auto& points = worldPoints();
    if (points.size() < 2) {
        const glm::vec3 origin = points.empty() ? transform().position() : points.front();
        const glm::vec3 offset = worldPoint - origin;
        return {0.0f, glm::dot(offset, horizontalRight(transform().forward())), offset.y};
    }
    Projection best;
    float bestDistance = std::numeric_limits<float>::infinity();
    float covered = 0.0f;
    for (size_t k = 1; k < points.size(); ++k) {
        const glm::vec3 a = points[k - 1];
        const glm::vec3 ab = points[k] - a;
        const float segment = glm::length(ab);
        if (segment <= 0.0f) continue;
        const float along = std::clamp(glm::dot(worldPoint - a, ab) / segment, 0.0f, segment);
        const glm::vec3 closest = a + ab * (along / segment);
        const float away = glm::distance(worldPoint, closest);
        if (away < bestDistance) {  // the first of equally near segments wins
            bestDistance = away;
            const glm::vec3 offset = worldPoint - closest;
            best = {covered + along, glm::dot(offset, horizontalRight(ab / segment)), offset.y};
        }
        covered += segment;
    }
    return best;
}

}  // namespace packages
