/*
 * Lays a course's waypoints out in world space and answers distance and projection queries against
 * that layout. A query reaches it through path(), directly or by way of a View, and layPath()
 * rebuilds it once the transform's or the waypoints' version has changed. The rebuild fills
 * points, lengths and covered distances first, since layRuns() and laySegments() derive the
 * spheres and lookup tables from them. The layout and the projection hint are mutable members, so
 * even const queries write to them.
 */
#include "packages/course/CoursePath.hpp"

#include <algorithm>
#include <limits>

#include "engine/object.hpp"
#include "engine/transform.hpp"

namespace packages {

namespace {
constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};

// Right of +z is +x: up cross (0, 0, 1) gives (1, 0, 0). A vertical or zero direction has no
// horizontal part to normalise, so +x stands in.
glm::vec3 horizontalRight(glm::vec3 direction) {
    const glm::vec3 right = glm::cross(kUp, direction);
    const float len = glm::length(right);
    return len > 1e-6f ? right / len : glm::vec3(1.0f, 0.0f, 0.0f);
}
}  // namespace

namespace {

constexpr size_t kSegmentsPerRun = 16;

}  // namespace

// Each run takes up to 16 segments and starts its sphere at point first - 1, where its first
// segment begins, so neighbouring runs share a point. With 40 points the runs are segments 1-16,
// 17-32 and 33-39. A sphere that holds the points also holds the straight segments between them.
void CoursePath::layRuns(WorldPath& path) {
    path.runs.clear();
    for (size_t first = 1; first < path.points.size(); first += kSegmentsPerRun) {
        const size_t end = std::min(first + kSegmentsPerRun, path.points.size());
        glm::vec3 low = path.points[first - 1], high = low;
        for (size_t k = first; k < end; ++k) {
            low = glm::min(low, path.points[k]);
            high = glm::max(high, path.points[k]);
        }
        const glm::vec3 centre = (low + high) * 0.5f;
        float radius = 0.0f;
        for (size_t k = first - 1; k < end; ++k)
            radius = std::max(radius, glm::distance(centre, path.points[k]));
        path.runs.push_back({centre, radius, first, end});
    }
}

void CoursePath::laySegments(WorldPath& path) {
    const size_t n = path.points.size();
    path.directions.assign(n, glm::vec3(0.0f));
    path.sides.assign(n, glm::vec3(0.0f));
    for (size_t k = 1; k < n; ++k) {
        // Repeated waypoints keep a zero direction and side here, which avoids dividing by a zero
        // length.
        if (path.lengths[k] <= 0.0f) continue;
        path.directions[k] = (path.points[k] - path.points[k - 1]) / path.lengths[k];
        path.sides[k] = horizontalRight(path.directions[k]);
    }
    path.withLength.assign(n, 0);
    // Walks backwards so that each point learns the next segment with a length: lengths 0, 5, 0, 3
    // give 0, 1, 3, 3. Zero-length segments at the tail keep 0, which sends a sample to
    // sampleAtEnd().
    for (size_t k = n, next = 0; k-- > 1;) {
        if (path.lengths[k] > 0.0f) next = k;
        path.withLength[k] = static_cast<uint32_t>(next);
    }
    path.stretchStart.clear();
    path.perStretch = 0.0f;
    const float total = n < 2 ? 0.0f : path.covered.back();
    if (!(total > 0.0f)) return;
    // Shorter than most segments, so that a distance is seldom more than a step from its segment.
    const size_t stretches = 4 * n;
    path.perStretch = static_cast<float>(stretches) / total;
    size_t k = 1;
    // With 3 points over 24 units there are 12 stretches of 2 units. k carries on from one stretch
    // to the next, so the table takes a single pass over the points.
    for (size_t i = 0; i < stretches; ++i) {
        const float from = static_cast<float>(i) / path.perStretch;
        while (k < n && path.covered[k] < from) ++k;
        path.stretchStart.push_back(static_cast<uint32_t>(k));
    }
}

const CoursePath::WorldPath& CoursePath::layPath() const {
    const uint64_t transformVersion = transform().worldVersion();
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
    layRuns(world_);
    laySegments(world_);
    cached_ = true;
    transformVersion_ = transformVersion;
    pointsVersion_ = waypoints.version();
    return world_;
}

float CoursePath::length() const {
    return view().length();
}

CoursePath::Sample CoursePath::View::sampleAtEnd() const {
    const WorldPath& p = path_;
    if (p.points.size() < 2) {
        const glm::vec3 forward = course_.transform().forward();
        const glm::vec3 point = p.points.empty() ? course_.transform().position() : p.points.back();
        return {point, forward, horizontalRight(forward)};
    }
    // Beyond the end: the last point, running as the last segment with a length, if any.
    size_t last = p.points.size() - 1;
    while (last > 0 && p.lengths[last] <= 0.0f) --last;
    // Every point coincides, so no segment has a direction and the object's forward is used.
    if (last == 0) {
        const glm::vec3 forward = course_.transform().forward();
        return {p.points.back(), forward, horizontalRight(forward)};
    }
    return {p.points.back(), p.directions[last], p.sides[last]};
}

CoursePath::Sample CoursePath::sampleAt(float distance) const {
    Cursor fresh;
    return view().sampleAt(distance, fresh);
}

glm::vec3 CoursePath::pointAt(float distance) const {
    return sampleAt(distance).point;
}

glm::vec3 CoursePath::directionAt(float distance) const {
    Cursor fresh;
    return view().directionAt(distance, fresh);
}

glm::vec3 CoursePath::sideAt(float distance) const {
    return sampleAt(distance).side;
}

float CoursePath::raceLength() const {
    return view().raceLength();
}

float CoursePath::turnAhead(float distance, float ahead) const {
    const View now = view();
    Cursor here, later;
    return turnBetween(now.directionAt(distance, here), now.directionAt(distance + ahead, later));
}

CoursePath::Projection CoursePath::project(glm::vec3 worldPoint) const {
    const WorldPath& p = path();
    const auto& points = p.points;
    if (points.size() < 2) {
        const glm::vec3 origin = points.empty() ? transform().position() : points.front();
        const glm::vec3 offset = worldPoint - origin;
        return {0.0f, glm::dot(offset, horizontalRight(transform().forward())), offset.y};
    }
    // The nearest point of the path, the first of equally near segments winning, as a scan in running
    // order would find it: a first guess near the latest answer, then every run that could hold a
    // nearer (or an equally near, earlier) point.
    Projection best;
    float bestDistance = std::numeric_limits<float>::infinity();
    size_t bestSegment = 0;
    auto tryK = [&](size_t k) {
        const glm::vec3 a = points[k - 1];
        const glm::vec3 ab = points[k] - a;
        const float segment = p.lengths[k];
        if (segment <= 0.0f) return;
        // The dot product over the length is already in world units: on a 10-unit segment along
        // +z, a point 4 along and 3 to the right gives 40 / 10 = 4, and a lateral of 3 below.
        const float along = std::clamp(glm::dot(worldPoint - a, ab) / segment, 0.0f, segment);
        const glm::vec3 closest = a + ab * (along / segment);
        const float away = glm::distance(worldPoint, closest);
        if (away < bestDistance || (away == bestDistance && k < bestSegment)) {
            bestDistance = away;
            bestSegment = k;
            const glm::vec3 offset = worldPoint - closest;
            best = {p.covered[k - 1] + along, glm::dot(offset, horizontalRight(ab / segment)), offset.y};
        }
    };
    if (nearestHint_ >= 1 && nearestHint_ < points.size()) tryK(nearestHint_);
    for (const Run& run : p.runs) {
        // No point of the run is nearer than its sphere allows (with room for rounding).
        const float bound = glm::distance(worldPoint, run.centre) - run.radius;
        // With the best at 10, a run centred 50 away with radius 30 has bound 20 and is skipped.
        // While the best is infinite, no run is.
        if (bound > bestDistance * 1.0001f + 1e-3f) continue;
        for (size_t k = run.first; k < run.end; ++k) tryK(k);
    }
    // Stays 0 when no segment has a length; the next call then skips the first guess.
    nearestHint_ = bestSegment;
    return best;
}

}  // namespace packages
