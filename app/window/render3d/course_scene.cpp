#include "app/window/render3d/course_scene.hpp"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "app/window/view/course_features.hpp"

namespace app {
namespace {

const glm::vec4 kRail{0.96f, 0.96f, 0.94f, 1};
const glm::vec4 kGateFrame{0.30f, 0.32f, 0.38f, 1};
const glm::vec4 kTrunk{0.36f, 0.25f, 0.16f, 1};
const glm::vec4 kHedge{0.16f, 0.36f, 0.14f, 1};
const glm::vec4 kStand{0.78f, 0.78f, 0.80f, 1};
const glm::vec4 kRoof{0.62f, 0.12f, 0.12f, 1};

constexpr float kPiece = 2.0f;  // world units: the band and its marks follow the path in pieces this long
constexpr float kLongPiece = 16.0f;  // ... and on a straight in pieces up to this long
constexpr float kStripe = 8.0f;      // the band's stripes, each this long

// The renderer's own repeatable numbers: the game's random source is never drawn from here.
struct SceneryRandom {
    unsigned state;
    float next() {  // 0..1
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / 16777216.0f;
    }
    float between(float lo, float hi) { return lo + (hi - lo) * next(); }
};

glm::vec4 mix(glm::vec4 under, glm::vec3 over, float amount) {
    return {glm::mix(glm::vec3(under), over, amount), 1.0f};
}

// Whether the path runs straight from distance d through e to f: the pieces either side of e then make
// one with the same edges.
bool straightThrough(const packages::CoursePath& path, float d, float e, float f) {
    const glm::vec3 side = path.sideAt(d);
    const glm::vec3 a = path.pointAt(d), b = path.pointAt(e), c = path.pointAt(f);
    return path.sideAt(e) == side && path.sideAt(f) == side &&
           glm::length(glm::cross(b - a, c - a)) <= 1e-4f * glm::distance(a, c);
}

// A strip on the band from distance `from` to `to`, between lateral offsets left and right, at height y:
// in pieces of kPiece through the bends, joined into pieces up to kLongPiece on the straights (fewer
// triangles for the rasteriser to set up, the fog at their corners still close enough).
void strip(MeshData& m, const packages::CoursePath& path, float from, float to, float left, float right,
           float y, glm::vec4 colour) {
    const glm::vec3 up(0, y, 0);
    for (float d = from; d < to - 1e-3f;) {
        float e = std::min(to, d + kPiece);
        while (e < to - 1e-3f && e + kPiece <= d + kLongPiece + 1e-3f &&
               straightThrough(path, d, e, std::min(to, e + kPiece)))
            e = std::min(to, e + kPiece);
        const glm::vec3 a = path.pointAt(d), b = path.pointAt(e);
        const glm::vec3 sa = path.sideAt(d), sb = path.sideAt(e);
        m.quad(a + sa * left + up, b + sb * left + up, b + sb * right + up, a + sa * right + up, colour);
        d = e;
    }
}

glm::mat4 placed(glm::vec3 at, glm::vec3 forward, glm::vec3 size) {
    const float yaw = std::atan2(forward.x, forward.z);
    return glm::scale(glm::rotate(glm::translate(glm::mat4(1.0f), at), yaw, glm::vec3(0, 1, 0)), size);
}

// The flat layers, the upper before the lower (marks, band, verge, grass): the depth test then skips
// what a layer covers instead of shading it twice, which a software rasteriser feels.
void layBand(CourseMeshes& out, const packages::CoursePath& path, const RaceLook& look,
             const CourseStyle& style) {
    const float hw = look.courseHalfWidth, length = path.length();
    for (float d = -30.0f; d < length + 30.0f; d += kStripe) {
        const bool odd = static_cast<int>(std::floor(d / kStripe)) % 2 != 0;
        strip(out.ground, path, d, std::min(length + 30.0f, d + kStripe), -hw, hw, 0.0f,
              glm::vec4(odd ? style.bandStripe : style.band, 1));
    }
}

void layGround(CourseMeshes& out, const packages::CoursePath& path, const RaceLook& look,
               const CourseStyle& style) {
    const float hw = look.courseHalfWidth, length = path.length();
    const glm::vec4 grass(style.grass, 1), verge(style.verge, 1);
    layBand(out, path, look, style);
    // The verge beside the band, reaching only a little under it (so that no grass shows at the band's
    // edge seen from beside the course): a layer that is covered costs the rasteriser all the same.
    strip(out.ground, path, -30.0f, length + 30.0f, -hw - 4.0f, -hw + 0.5f, -0.02f, verge);
    strip(out.ground, path, -30.0f, length + 30.0f, hw - 0.5f, hw + 4.0f, -0.02f, verge);
    // Grass far beyond the course, faded into the sky by the fog.
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (float d = 0; d <= length; d += 20.0f) {
        const glm::vec3 p = path.pointAt(d);
        lo = glm::min(lo, glm::vec2(p.x, p.z));
        hi = glm::max(hi, glm::vec2(p.x, p.z));
    }
    lo -= glm::vec2(600.0f);
    hi += glm::vec2(600.0f);
    // In tiles, so that the fog worked out at their corners follows the distance closely enough.
    constexpr float kTile = 25.0f;
    for (float x = lo.x; x < hi.x; x += kTile)
        for (float z = lo.y; z < hi.y; z += kTile) {
            const float x1 = std::min(hi.x, x + kTile), z1 = std::min(hi.y, z + kTile);
            out.ground.quad({x, -0.05f, z}, {x, -0.05f, z1}, {x1, -0.05f, z1}, {x1, -0.05f, z}, grass);
        }
}

void layMarks(CourseMeshes& out, const packages::CoursePath& path, const RaceLook& look,
              const CourseStyle& style) {
    const float hw = look.courseHalfWidth;
    const glm::vec4 band(style.band, 1);  // the marks are tints of the band
    const std::vector<CourseZone> zones = zonesOf(path, look);
    float stretchFrom = -1, finishAt = -1;
    for (const CourseZone& z : zones) {
        if (z.kind == CourseZone::FinalSprint)
            stretchFrom = stretchFrom < 0 ? z.from : std::min(stretchFrom, z.from);
        if (z.kind == CourseZone::Finish) finishAt = std::max(finishAt, (z.from + z.to) / 2);
    }
    // The final stretch: a golden line across the band where it starts, and its lanes lightly tinted.
    if (stretchFrom >= 0 && finishAt > stretchFrom)
        strip(out.ground, path, stretchFrom, finishAt, -hw, hw, 0.01f,
              mix(band, {0.95f, 0.80f, 0.35f}, 0.25f));
    for (const CourseZone& z : zones) {
        switch (z.kind) {
            case CourseZone::Turn:  // a faint edge line through the bends
                strip(out.ground, path, z.from, z.to, z.right - 0.3f, z.right - 0.1f, 0.01f,
                      mix(band, {1, 1, 1}, 0.35f));
                strip(out.ground, path, z.from, z.to, z.left + 0.1f, z.left + 0.3f, 0.01f,
                      mix(band, {1, 1, 1}, 0.35f));
                break;
            case CourseZone::RightWall:
                strip(out.ground, path, z.from, z.to, z.left, z.right, 0.015f,
                      mix(band, {0.9f, 0.3f, 0.2f}, 0.3f));
                break;
            case CourseZone::Sprint: {
                strip(out.ground, path, z.from, z.to, z.left, z.right, 0.02f,
                      mix(band, {0.25f, 0.55f, 1.0f}, 0.6f));
                // Chevrons pointing the running way.
                for (int k = 1; k <= 4; ++k) {
                    const float d = z.from + (z.to - z.from) * static_cast<float>(k) / 5.0f;
                    const glm::vec3 up(0, 0.03f, 0), side = path.sideAt(d);
                    const glm::vec3 base = path.pointAt(d - 1.5f), tip = path.pointAt(d + 1.5f);
                    out.ground.triangle(base - side * 2.5f + up, tip + up, base + side * 2.5f + up,
                                        {0.92f, 0.97f, 1.0f, 1});
                }
                break;
            }
            case CourseZone::FinalSprint:
                strip(out.ground, path, z.from, z.to, -hw, hw, 0.02f, {0.98f, 0.84f, 0.2f, 1});
                break;
            case CourseZone::Finish: {
                // Squares of about a unit, two rows across the band.
                const float middle = (z.from + z.to) / 2;
                const int across = std::max(2, static_cast<int>(std::lround(hw)) * 2);
                const float w = 2 * hw / static_cast<float>(across);
                for (int j = 0; j < 2; ++j)
                    for (int i = 0; i < across; ++i)
                        strip(out.ground, path, middle - 1.0f + static_cast<float>(j),
                              middle + static_cast<float>(j), -hw + w * static_cast<float>(i),
                              -hw + w * static_cast<float>(i + 1), 0.03f,
                              (i + j) % 2 ? glm::vec4(0.05f, 0.05f, 0.05f, 1)
                                          : glm::vec4(0.97f, 0.97f, 0.97f, 1));
                break;
            }
        }
    }
}

void layRails(CourseMeshes& out, const packages::CoursePath& path) {
    for (const std::vector<glm::vec3>& posts : railsOf(path))
        for (size_t k = 0; k < posts.size(); ++k) {
            const glm::vec3 p = posts[k];
            out.solids.box(placed(p + glm::vec3(0, 0.6f, 0), {0, 0, 1}, {0.14f, 1.2f, 0.14f}), kRail);
            if (k == 0) continue;
            const glm::vec3 q = posts[k - 1];
            const float len = glm::distance(glm::vec2(p.x, p.z), glm::vec2(q.x, q.z));
            for (float h : {1.1f, 0.6f})
                out.solids.box(placed((p + q) * 0.5f + glm::vec3(0, h, 0), p - q, {0.1f, 0.12f, len + 0.1f}),
                               kRail);
        }
}

constexpr float kFinishPostOut = 15.5f;  // units either side of the path

void layFinishPost(CourseMeshes& out, const packages::CoursePath& path, const RaceLook& look) {
    float finish = -1;
    for (const CourseZone& z : zonesOf(path, look))
        if (z.kind == CourseZone::Finish) finish = std::max(finish, (z.from + z.to) / 2);
    if (finish < 0) return;
    // A gantry over the line: its posts stand beyond the reach of the win view, which circles the winner
    // (within 4 of the path) at about 10.5 units, and its banner hangs clear above the chase camera
    // (about 5 units up), which follows the horses through the line.
    const float hw = kFinishPostOut;
    const glm::vec3 c = path.pointAt(finish), side = path.sideAt(finish), ahead = path.directionAt(finish);
    for (float s : {-1.0f, 1.0f})
        out.solids.box(placed(c + side * (s * hw) + glm::vec3(0, 3.8f, 0), ahead, {0.3f, 7.6f, 0.3f}), kRail);
    // The banner: chequered on both faces, a square of 0.5 units, three rows.
    const int across = static_cast<int>(std::lround(2 * hw / 0.5f));
    const float w = 2 * hw / static_cast<float>(across);
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < across; ++i) {
            const glm::vec4 colour =
                (i + j) % 2 ? glm::vec4(0.06f, 0.06f, 0.06f, 1) : glm::vec4(0.97f, 0.97f, 0.97f, 1);
            const glm::vec3 a = c + side * (-hw + w * static_cast<float>(i)) +
                                glm::vec3(0, 6.0f + 0.5f * static_cast<float>(j), 0);
            const glm::vec3 b = a + side * w, up(0, 0.5f, 0);
            for (float face : {-0.06f, 0.06f}) {  // each face seen from its own side
                const size_t from = out.solids.indices.size();
                out.solids.quad(a + ahead * face, b + ahead * face, b + up + ahead * face,
                                a + up + ahead * face, colour);
                out.solids.windToward(from, ahead * face);
            }
        }
}

void layGateFrame(CourseMeshes& out, const packages::CoursePath& path, const RaceLook& look) {
    const float d = look.gateDistance, hw = look.courseHalfWidth + 0.6f;
    const glm::vec3 c = path.pointAt(d), side = path.sideAt(d), ahead = path.directionAt(d);
    for (float s : {-1.0f, 1.0f})
        out.gateFrame.box(placed(c + side * (s * hw) + glm::vec3(0, 1.4f, 0), ahead, {0.35f, 2.8f, 0.8f}),
                          kGateFrame);
    out.gateFrame.box(placed(c + glm::vec3(0, 2.7f, 0), side, {0.5f, 0.4f, 2 * hw + 0.4f}), kGateFrame);
}

// Trees and hedges off the course on both sides, a grandstand beside the finish, where nothing of
// them comes within reach of the band (a bend brings the far side of the course near).
void layScenery(CourseMeshes& out, const packages::CoursePath& path, const RaceLook& look,
                const CourseStyle& style, unsigned seed, float share) {
    SceneryRandom rnd{seed * 2654435761u + 12345u};
    const float length = path.length(), clear = look.courseHalfWidth + 6.0f;
    // Clear of the band, and of the ground beyond the course's end where the win view circles.
    const glm::vec3 end = path.pointAt(length);
    auto clearOfCourse = [&](glm::vec3 p, float room) {
        return std::abs(path.project(p).lateral) > clear + room && glm::distance(p, end) > 24.0f;
    };
    for (float d = -20.0f; d < length + 40.0f; d += 9.0f)
        for (float side : {-1.0f, 1.0f}) {
            const float keep = rnd.next(), lateral = rnd.between(14.0f, 70.0f), along = rnd.between(-4, 4);
            const float height = rnd.between(3.5f, 7.0f), tone = rnd.between(0.8f, 1.15f);
            if (keep > share * style.trees) continue;
            const glm::vec3 p = path.pointAt(d + along) + path.sideAt(d) * (side * lateral);
            if (!clearOfCourse(p, 2.0f)) continue;
            out.solids.box(
                placed(p + glm::vec3(0, height * 0.2f, 0), {0, 0, 1}, {0.35f, height * 0.4f, 0.35f}), kTrunk);
            const glm::vec4 leaf{0.13f * tone, 0.34f * tone, 0.12f * tone, 1};
            out.solids.cone(p + glm::vec3(0, height * 0.3f, 0), height * 0.32f, height * 0.55f, 7, leaf);
            out.solids.cone(p + glm::vec3(0, height * 0.6f, 0), height * 0.24f, height * 0.45f, 7, leaf);
        }
    // Hedges just outside the rails, in runs with gaps.
    for (float d = 0.0f; d < length; d += 14.0f)
        for (float side : {-1.0f, 1.0f}) {
            if (rnd.next() > share * 0.7f) continue;
            const glm::vec3 p =
                path.pointAt(d + 3.5f) + path.sideAt(d + 3.5f) * (side * (look.courseHalfWidth + 6.5f));
            if (!clearOfCourse(p, -1.0f)) continue;
            out.solids.box(placed(p + glm::vec3(0, 0.55f, 0), path.directionAt(d + 3.5f), {1.2f, 1.1f, 7.0f}),
                           kHedge);
        }
    if (share < 0.5f) return;
    // The grandstand faces the finish from the right, its rows of seats filled with the crowd.
    float finish = -1;
    for (const CourseZone& z : zonesOf(path, look))
        if (z.kind == CourseZone::Finish) finish = std::max(finish, z.from);
    if (finish < 0) return;
    const float at = finish - 18.0f;
    const glm::vec3 ahead = path.directionAt(at), side = path.sideAt(at);
    const glm::vec3 base = path.pointAt(at) + side * (look.courseHalfWidth + 12.0f);
    for (int row = 0; row < 5; ++row) {
        const float r = static_cast<float>(row), top = 1.0f + r * 0.8f;
        const glm::vec3 p = base + side * (r * 1.6f);
        out.solids.box(placed(p + glm::vec3(0, top / 2, 0), ahead, {1.6f, top, 30.0f}), kStand);
        for (float z = -14.0f; z < 14.0f; z += 0.9f) {
            const glm::vec4 shirt{rnd.between(0.2f, 1.0f), rnd.between(0.2f, 0.9f), rnd.between(0.2f, 0.9f),
                                  1};
            out.solids.box(placed(p + ahead * z + glm::vec3(0, top + 0.25f, 0), ahead, {0.4f, 0.5f, 0.45f}),
                           shirt);
        }
    }
    const glm::vec3 roof = base + side * 3.2f + glm::vec3(0, 8.0f, 0);
    out.solids.box(placed(roof, ahead, {9.0f, 0.3f, 31.0f}), kRoof);
    for (float z : {-15.0f, 15.0f})
        out.solids.box(
            placed(base + side * 7.2f + ahead * z + glm::vec3(0, 4.0f, 0), ahead, {0.3f, 8.0f, 0.3f}),
            kStand);
}

}  // namespace

CourseMeshes buildCourse(const packages::CoursePath& path, const RaceLook& look, const CourseStyle& style,
                         unsigned seed, float scenery) {
    CourseMeshes out;
    layMarks(out, path, look, style);
    layGround(out, path, look, style);
    layRails(out, path);
    layFinishPost(out, path, look);
    layGateFrame(out, path, look);
    layScenery(out, path, look, style, seed, scenery);
    out.ground.windToward(0, {0, 1, 0});  // seen only from above
    return out;
}

unsigned layoutSeed(const packages::CoursePath& path) {
    unsigned seed = 0;
    for (char c : path.object().name()) seed = seed * 31u + static_cast<unsigned char>(c);
    return seed;
}

}  // namespace app
