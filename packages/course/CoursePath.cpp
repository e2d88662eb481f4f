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

const CoursePath::WorldPath& CoursePath::path() const {
    const uint64_t transformVersion = transform().worldVersion();
    if (cached_ && transformVersion == transformVersion_ && waypoints.version() == pointsVersion_)
        return world_;
    const glm::mat4 matrix = transform().localToWorld();
    world_.points.clear();
    world_.lengths.clear();
    world_.covered.clear();
    float covered = 0.0f;
    for (const glm::vec3& p : waypoints) {
        const glm::vec3 point = glm::vec3(matrix * glm::vec4(p, 1.0f));
        const float segment = world_.points.empty() ? 0.0f : glm::distance(world_.points.back(), point);
        covered += segment;
        world_.points.push_back(point);
        world_.lengths.push_back(segment);
        world_.covered.push_back(covered);
    }
    cached_ = true;
    transformVersion_ = transformVersion;
    pointsVersion_ = waypoints.version();
    return world_;
}

size_t CoursePath::segmentAt(const WorldPath& path, float distance) const {
    // covered[] never decreases, so the segment is found by halving; segments of no length are passed.
    const auto first = path.covered.begin() + 1;
    size_t k =
        static_cast<size_t>(std::lower_bound(first, path.covered.end(), distance) - path.covered.begin());
    while (k < path.lengths.size() && path.lengths[k] <= 0.0f) ++k;
    return k < path.lengths.size() ? k : 0;
}

float CoursePath::length() const {
    const WorldPath& p = path();
    return p.covered.empty() ? 0.0f : p.covered.back();
}

glm::vec3 CoursePath::pointAt(float distance) const {
    const WorldPath& p = path();
    if (p.points.empty()) return transform().position();
    const float along = std::max(distance, 0.0f);
    const size_t k = p.points.size() < 2 ? 0 : segmentAt(p, along);
    if (k == 0) return p.points.back();
    const float into = along - p.covered[k - 1];
    return p.points[k - 1] + (p.points[k] - p.points[k - 1]) * (into / p.lengths[k]);
}

glm::vec3 CoursePath::directionAt(float distance) const {
    const WorldPath& p = path();
    if (p.points.size() < 2) return transform().forward();
    size_t k = segmentAt(p, std::max(distance, 0.0f));
    if (k == 0) {
        // Beyond the end: the last segment with a length, if any.
        for (k = p.points.size() - 1; k > 0 && p.lengths[k] <= 0.0f; --k) {
        }
        if (k == 0) return transform().forward();
    }
    return (p.points[k] - p.points[k - 1]) / p.lengths[k];
}

glm::vec3 CoursePath::sideAt(float distance) const {
    return horizontalRight(directionAt(distance));
}

CoursePath::Projection CoursePath::project(glm::vec3 worldPoint) const {
    const WorldPath& p = path();
    const auto& points = p.points;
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
        const float segment = p.lengths[k];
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
