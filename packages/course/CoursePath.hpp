#pragma once
// The running line of a course: a polyline of waypoints in running order. Horses run along it and a
// racer's progress is the distance it has covered along it, so every racer of a race is measured on the
// same scale: race positions rank racers by HorseLocomotion::distance(), or by project(position).distance
// for anything that does not run on a locomotion. One path per course layout, on the layout's object.
#include <algorithm>
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/component.hpp"
#include "engine/object.hpp"

namespace packages {

// The waypoints of a path: read like a vector, replaced whole by assignment. Each assignment counts, so
// that what the path works out from them is redone only after a change.
class Waypoints {
public:
    Waypoints& operator=(std::vector<glm::vec3> points) {
        points_ = std::move(points);
        ++version_;
        return *this;
    }
    const std::vector<glm::vec3>& points() const { return points_; }
    size_t size() const { return points_.size(); }
    bool empty() const { return points_.empty(); }
    const glm::vec3& operator[](size_t i) const { return points_[i]; }
    auto begin() const { return points_.begin(); }
    auto end() const { return points_.end(); }
    uint64_t version() const { return version_; }

private:
    std::vector<glm::vec3> points_;
    uint64_t version_ = 0;
};

class CoursePath final : public engine::Component {
public:
    Waypoints waypoints;  // in this object's local space, from the start to the end
    float runOut = 0.0f;  // the path's last units, beyond the finish, where the horses slow to a walk

    // Where a point lies relative to the path: how far along it (from the start), how far to the right of
    // it (negative: to the left) and how far above it.
    struct Projection {
        float distance = 0.0f;
        float lateral = 0.0f;
        float height = 0.0f;
    };

    // The path at a distance: its world point (distance clamped to [0, length]), the unit running
    // direction of the segment there, and the unit horizontal vector to the right of it.
    struct Sample {
        glm::vec3 point, direction, side;
    };
    Sample sampleAt(float distance) const;  // what the three below give, found at once

    float length() const;                            // in world units
    float raceLength() const;                        // from the start to the finish: length less the run-out
    glm::vec3 pointAt(float distance) const;         // world point, distance clamped to [0, length]
    glm::vec3 directionAt(float distance) const;     // unit running direction of the segment there
    glm::vec3 sideAt(float distance) const;          // unit horizontal vector to the right of it
    Projection project(glm::vec3 worldPoint) const;  // onto the nearest point of the path
    // How far the path turns between a distance and `ahead` units further on: the sine of the angle
    // between the two running directions, positive to the right. A bend's inside is on its sign's side.
    float turnAhead(float distance, float ahead) const;
    // The same turn between two running directions already sampled.
    static float turnBetween(glm::vec3 now, glm::vec3 later) { return now.z * later.x - now.x * later.z; }

    // Where a caller's latest sample at one of its spots (a horse's own place, its look ahead) was
    // found: the next sample there starts its search from it, a step or two away, and finds what a
    // fresh search would. Any value is safe, also one left from waypoints since replaced.
    struct Cursor {
        size_t point = 0;  // 0: none yet
    };
    class View;
    // The path as it stands, for the samples of one moment: checked for a change once, here, so a
    // view is used at once and never kept (a horse takes one for each physics step).
    View view() const;

private:
    // The path in world space, worked out again only when the layout's transform or the waypoints
    // changed since (by their versions): every horse asks for it several times a physics step.
    // Runs of consecutive segments inside one sphere, so that a projection passes over runs that lie
    // farther away than the nearest segment found so far.
    struct Run {
        glm::vec3 centre;
        float radius;
        size_t first, end;  // segments first..end-1, each named by the point it ends at
    };
    struct WorldPath {
        std::vector<glm::vec3> points;
        std::vector<float> lengths;  // of the segment ending at each point (0 for the first)
        std::vector<float> covered;  // from the start to each point
        std::vector<Run> runs;
        // Of the segment ending at each point that has a length: its unit direction and the unit
        // horizontal vector to its right, so that a sample divides and takes no root.
        std::vector<glm::vec3> directions, sides;
        // Stretches of equal length along the path, each with the first point covered at or beyond its
        // start: a segment is found from there in a step or two instead of by halving.
        float perStretch = 0.0f;             // stretches per unit of distance
        std::vector<uint32_t> stretchStart;  // per stretch
        std::vector<uint32_t> withLength;    // per point: the first segment from it on with a length, or 0
    };
    // Inline, with the work of laying it out of line: every sample asks for it.
    const WorldPath& path() const {
        if (cached_ && transform().worldVersion() == transformVersion_ &&
            waypoints.version() == pointsVersion_)
            return world_;
        return layPath();
    }
    const WorldPath& layPath() const;
    static void layRuns(WorldPath& path);
    static void laySegments(WorldPath& path);
    // The first segment with a length whose end lies at or beyond `distance` (0 when there is none),
    // searched from the cursor's point, which it then holds.
    static size_t segmentAt(const WorldPath& path, float distance, Cursor& cursor);

    mutable WorldPath world_;
    mutable size_t nearestHint_ = 1;  // the segment the latest projection found: a good first guess
    mutable bool cached_ = false;
    mutable uint64_t transformVersion_ = 0;
    mutable uint64_t pointsVersion_ = 0;
};

class CoursePath::View {
public:
    float length() const { return path_.covered.empty() ? 0.0f : path_.covered.back(); }
    float raceLength() const { return std::max(0.0f, length() - std::max(0.0f, course_.runOut)); }
    // Inline, with the ends of the path out of line: a horse samples three or four times a step.
    Sample sampleAt(float distance, Cursor& cursor) const;
    glm::vec3 directionAt(float distance, Cursor& cursor) const;

private:
    friend class CoursePath;
    View(const CoursePath& course, const WorldPath& path) : course_(course), path_(path) {}
    Sample sampleAtEnd() const;  // with fewer than two points, or beyond the end
    const CoursePath& course_;
    const WorldPath& path_;
};

inline CoursePath::View CoursePath::view() const {
    return View(*this, path());
}

inline size_t CoursePath::segmentAt(const WorldPath& path, float distance, Cursor& cursor) {
    // The first point from 1 on covered at or beyond the distance (covered[] never decreases, so every
    // start leads to the same point): from the cursor's point, or else from the start of the distance's
    // stretch, stepped back or on to it; then the first segment from there with a length.
    const float* covered = path.covered.data();
    const size_t n = path.covered.size();
    size_t k = 1;
    if (distance > 0.0f) {
        if (cursor.point >= 1 && cursor.point <= n) {
            k = cursor.point;
        } else if (!path.stretchStart.empty()) {
            const float f = distance * path.perStretch;
            const auto last = static_cast<uint32_t>(path.stretchStart.size() - 1);
            k = path.stretchStart[f < static_cast<float>(last) ? static_cast<uint32_t>(f) : last];
        }
    }
    while (k > 1 && covered[k - 1] >= distance) --k;
    while (k < n && covered[k] < distance) ++k;
    cursor.point = k;
    return k < n ? path.withLength[k] : 0;
}

inline CoursePath::Sample CoursePath::View::sampleAt(float distance, Cursor& cursor) const {
    const WorldPath& p = path_;
    if (p.points.size() < 2) return sampleAtEnd();
    const float along = std::max(distance, 0.0f);
    const size_t k = segmentAt(p, along, cursor);
    if (k == 0) return sampleAtEnd();
    const glm::vec3 ab = p.points[k] - p.points[k - 1];
    const float into = along - p.covered[k - 1];
    return {p.points[k - 1] + ab * (into / p.lengths[k]), p.directions[k], p.sides[k]};
}

inline glm::vec3 CoursePath::View::directionAt(float distance, Cursor& cursor) const {
    const WorldPath& p = path_;
    if (p.points.size() < 2) return sampleAtEnd().direction;
    const size_t k = segmentAt(p, std::max(distance, 0.0f), cursor);
    return k != 0 ? p.directions[k] : sampleAtEnd().direction;
}

}  // namespace packages
