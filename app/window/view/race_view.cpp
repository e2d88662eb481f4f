#include "app/window/view/race_view.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/window/view/course_features.hpp"
#include "content/layout/screen_layout.hpp"
#include "packages/animal_controller/HorseLocomotion.hpp"
#include "packages/camera_rig/FreeLookCamera.hpp"
#include "packages/orbit_camera/OrbitCamera.hpp"
#include "packages/race_positions/RacePositionTracker.hpp"

namespace app {
namespace {

using engine::Color;

constexpr Color kGrass{0.23f, 0.45f, 0.22f, 1};
constexpr Color kVerge{0.30f, 0.52f, 0.27f, 1};
constexpr Color kDirt{0.64f, 0.50f, 0.34f, 1};
constexpr Color kRail{0.94f, 0.94f, 0.90f, 1};
constexpr Color kPost{0.30f, 0.26f, 0.22f, 1};
constexpr Color kTurn{1, 1, 1, 0.05f};
constexpr Color kRightWall{0.95f, 0.35f, 0.25f, 0.12f};
constexpr Color kSprint{0.45f, 0.75f, 1.0f, 0.16f};
constexpr Color kChevron{0.92f, 0.97f, 1.0f, 0.50f};
constexpr Color kStretch{1.0f, 0.92f, 0.30f, 0.16f};
constexpr Color kFinalSprint{1.0f, 0.88f, 0.15f, 0.45f};
constexpr Color kGateFrame{0.25f, 0.25f, 0.30f, 1};
constexpr Color kGate{0.85f, 0.18f, 0.16f, 1};
constexpr Color kOutline{0.08f, 0.06f, 0.05f, 0.85f};
constexpr Color kPlayerName{1.0f, 0.92f, 0.016f, 1};
constexpr Color kShadow{0, 0, 0, 0.7f};

constexpr float kRailHalfWidth = 0.18f;  // world units
constexpr float kPostSize = 0.5f;
constexpr float kLookAround = 6.0f;  // world units each side of the horse that set the running direction
constexpr float kNameSize = content::layout::kSmallestSize;  // reference pixels
constexpr float kStripPiece = 4.0f;  // world units: zone marks follow the course in pieces this long
constexpr float kArrow = 1.2f;       // world units: the size of a sprint zone's arrows

glm::vec2 flat(glm::vec3 p) {
    return {p.x, p.z};
}

glm::vec2 unitOr(glm::vec2 v, glm::vec2 fallback) {
    const float len = glm::length(v);
    return len > 1e-5f ? v / len : fallback;
}

// The one active course path: the race scene shows one layout at a time.
const packages::CoursePath* activePath(const engine::World& world) {
    for (const packages::CoursePath* path : world.findObjectsOfType<packages::CoursePath>())
        if (path->waypoints.size() >= 2) return path;
    return nullptr;
}

// The running direction of the path around a distance: the chord over a few units, so that the view
// turns smoothly through a bend rather than in steps at each waypoint.
glm::vec2 runningDirection(const packages::CoursePath& path, float distance) {
    const glm::vec2 fallback = flat(path.directionAt(distance));
    return unitOr(flat(path.pointAt(distance + kLookAround) - path.pointAt(distance - kLookAround)),
                  unitOr(fallback, {0, 1}));
}

bool onScreen(const glm::vec2* points, size_t n, float margin = 0.0f) {
    glm::vec2 lo = points[0], hi = points[0];
    for (size_t k = 1; k < n; ++k) {
        lo = glm::min(lo, points[k]);
        hi = glm::max(hi, points[k]);
    }
    return hi.x >= -margin && hi.y >= -margin && lo.x <= engine::kReferenceWidth + margin &&
           lo.y <= engine::kReferenceHeight + margin;
}

void quad(UiPainter& painter, const RaceCamera& cam, const glm::vec3 (&corners)[4], Color color) {
    const glm::vec2 s[4] = {cam.toScreen(corners[0]), cam.toScreen(corners[1]), cam.toScreen(corners[2]),
                            cam.toScreen(corners[3])};
    if (onScreen(s, 4)) painter.fillQuad(s[0], s[1], s[2], s[3], color);
}

// A thick line between two screen points.
void line(UiPainter& painter, glm::vec2 a, glm::vec2 b, float halfWidth, Color color) {
    const glm::vec2 d = unitOr(b - a, {1, 0});
    const glm::vec2 n{-d.y * halfWidth, d.x * halfWidth};
    const glm::vec2 s[4] = {a + n, b + n, b - n, a - n};
    if (onScreen(s, 4)) painter.fillQuad(s[0], s[1], s[2], s[3], color);
}

// A filled ellipse around a screen point, its long axis along `along` (unit, screen space).
void ellipse(UiPainter& painter, glm::vec2 centre, glm::vec2 along, float halfLength, float halfWidth,
             Color color, int points = 14) {
    const glm::vec2 across{-along.y, along.x};
    const glm::vec2 box[4] = {
        centre - along * halfLength - across * halfWidth, centre + along * halfLength + across * halfWidth,
        centre + along * halfLength - across * halfWidth, centre - along * halfLength + across * halfWidth};
    if (!onScreen(box, 4)) return;
    auto at = [&](int k) {
        const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(k) / static_cast<float>(points);
        return centre + along * (std::cos(a) * halfLength) + across * (std::sin(a) * halfWidth);
    };
    for (int k = 0; k < points; ++k) painter.fillTriangle(centre, at(k), at(k + 1), color);
}

}  // namespace

glm::vec2 RaceCamera::toScreen(glm::vec3 world) const {
    const glm::vec2 d = flat(world) - focus;
    const glm::vec2 right{up.y, -up.x};  // the right of the running direction, seen from above
    return anchor + glm::vec2(glm::dot(d, right), -glm::dot(d, up)) * scale;
}

RaceCamera RaceView::camera(const engine::World& world) const {
    RaceCamera cam;
    const packages::CoursePath* path = activePath(world);
    // The win view: the orbit camera circles its centre and looks at it.
    for (const packages::OrbitCamera* orbit : world.findObjectsOfType<packages::OrbitCamera>()) {
        const engine::Transform* centre = orbit->rotationCentre.get();
        if (!orbit->isActiveAndEnabled() || !centre) continue;
        cam.focus = flat(centre->position());
        cam.anchor = kOrbitAnchor;
        cam.scale = kOrbitScale;
        const glm::vec2 fallback =
            path ? runningDirection(*path, path->project(centre->position()).distance) : glm::vec2(0, 1);
        cam.up = unitOr(cam.focus - flat(orbit->transform().position()), fallback);
        return cam;
    }
    cam.anchor = kFollowAnchor;
    cam.scale = kFollowScale;
    glm::vec3 focus = path ? path->pointAt(0.0f) : glm::vec3(0.0f);
    for (const packages::FreeLookCamera* freeLook : world.findObjectsOfType<packages::FreeLookCamera>())
        if (const engine::Transform* target = freeLook->follow.get()) {
            focus = target->position();
            break;
        }
    cam.focus = flat(focus);
    if (path) cam.up = runningDirection(*path, path->project(focus).distance);
    return cam;
}

const RaceView::Course* RaceView::course(const engine::World& world) {
    const packages::CoursePath* path = activePath(world);
    if (!path) return nullptr;
    if (course_.path.get() != path) gather(*path);
    return &course_;
}

void RaceView::gather(const packages::CoursePath& path) {
    course_ = {};
    course_.path = &path;
    const engine::Transform& t = path.transform();
    for (const glm::vec3& p : path.waypoints) course_.points.push_back(t.transformPoint(p));

    // The band's edges: at each point, the side of the segments that meet there, averaged.
    const auto& pts = course_.points;
    const float hw = look_.courseHalfWidth;
    course_.min = course_.max = flat(pts.front());
    for (size_t k = 0; k < pts.size(); ++k) {
        const glm::vec2 before = k > 0 ? unitOr(flat(pts[k] - pts[k - 1]), {0, 1}) : glm::vec2(0);
        const glm::vec2 after = k + 1 < pts.size() ? unitOr(flat(pts[k + 1] - pts[k]), {0, 1}) : glm::vec2(0);
        const glm::vec2 dir = unitOr(before + after, {0, 1});
        // Keep the band's width through a bend: the mitre grows as the segments turn apart.
        const float mitre = std::max(0.5f, glm::dot(dir, k > 0 ? before : after));
        const glm::vec3 side = glm::vec3(dir.y, 0.0f, -dir.x) * (hw / mitre);
        course_.left.push_back(pts[k] - side);
        course_.right.push_back(pts[k] + side);
        for (const glm::vec3& edge : {pts[k] - side, pts[k] + side}) {
            course_.min = glm::min(course_.min, flat(edge));
            course_.max = glm::max(course_.max, flat(edge));
        }
    }

    course_.rails = railsOf(path);
    layMarks(path, zonesOf(path, look_));
}

// The zones' marks, lightly: turns and right-wall zones faintly, the final stretch from its volume to the
// finish, sprint zones with arrows the running way, the final-sprint volume, and the finish chequered
// across the band; each kind over the ones before it.
void RaceView::layMarks(const packages::CoursePath& path, const std::vector<CourseZone>& zones) {
    const float hw = look_.courseHalfWidth;
    auto strip = [&](float from, float to, float left, float right, Color color) {
        for (float d = from; d < to;) {
            const float e = std::min(d + kStripPiece, to);
            const glm::vec3 p0 = path.pointAt(d), p1 = path.pointAt(e);
            const glm::vec3 s0 = path.sideAt(d), s1 = path.sideAt(e);
            course_.marks.push_back(
                {{p0 + s0 * left, p0 + s0 * right, p1 + s1 * right, p1 + s1 * left}, color});
            d = e;
        }
    };
    float finalSprint = -1.0f, finish = -1.0f;
    for (const CourseZone& z : zones) {
        if (z.kind == CourseZone::FinalSprint)
            finalSprint = finalSprint < 0 ? z.middle : std::min(finalSprint, z.middle);
        if (z.kind == CourseZone::Finish) finish = std::max(finish, z.middle);
    }
    bool stretchLaid = false;
    for (const CourseZone& z : zones) {
        if (z.kind >= CourseZone::Sprint && !stretchLaid) {
            stretchLaid = true;
            if (finalSprint >= 0 && finish > finalSprint) strip(finalSprint, finish, -hw, hw, kStretch);
        }
        switch (z.kind) {
            case CourseZone::Turn:
                strip(z.from, z.to, z.left, z.right, kTurn);
                break;
            case CourseZone::RightWall:
                strip(z.from, z.to, z.left, z.right, kRightWall);
                break;
            case CourseZone::Sprint:
                strip(z.from, z.to, z.left, z.right, kSprint);
                for (int k = 1; k <= 3; ++k) {
                    const float d = z.from + (z.to - z.from) * static_cast<float>(k) / 4.0f;
                    const glm::vec3 base = path.pointAt(d - kArrow * 0.5f), tip = path.pointAt(d + kArrow);
                    const glm::vec3 side = path.sideAt(d);
                    const glm::vec3 t = tip + side * z.lateral;
                    course_.marks.push_back(
                        {{base + side * (z.lateral - kArrow), t, base + side * (z.lateral + kArrow),
                          base + side * (z.lateral + kArrow)},
                         kChevron});
                }
                break;
            case CourseZone::FinalSprint:
                strip(z.from, z.to, -hw, hw, kFinalSprint);
                break;
            case CourseZone::Finish: {
                // Squares of about a unit: an even number across the band, two rows along it.
                const int across = std::max(2, static_cast<int>(std::lround(hw)) * 2);
                const glm::vec3 side = path.sideAt(z.middle), ahead = path.directionAt(z.middle);
                const glm::vec3 corner = path.pointAt(z.middle) - side * hw - ahead;
                const glm::vec3 ox = side * (2 * hw / static_cast<float>(across)), oz = ahead;
                for (int j = 0; j < 2; ++j)
                    for (int i = 0; i < across; ++i) {
                        const glm::vec3 a = corner + ox * static_cast<float>(i) + oz * static_cast<float>(j);
                        course_.marks.push_back({{a, a + ox, a + ox + oz, a + oz},
                                                 (i + j) % 2 ? Color::black() : Color::white()});
                    }
                course_.finishes.push_back(path.pointAt(z.middle));
                break;
            }
        }
    }
}

std::vector<RaceView::Horse> RaceView::horses(const engine::World& world) const {
    std::vector<Horse> field;
    for (const packages::HorseLocomotion* h : world.findObjectsOfType<packages::HorseLocomotion>()) {
        const engine::Object& o = h->object();
        // The racer object is where the horse is drawn: the player's hangs below its steering rotator.
        const auto* tracker = o.getComponentInChildren<packages::RacePositionTracker>();
        const engine::Transform& at = tracker ? tracker->transform() : o.transform();
        Horse horse{at.position(), at.forward(), look_.coat ? look_.coat(o) : Color::white(),
                    look_.name ? look_.name(o) : o.name(), tracker && tracker->isPlayer};
        field.push_back(std::move(horse));
    }
    // The player's horse on top of the others.
    std::stable_partition(field.begin(), field.end(), [](const Horse& h) { return !h.player; });
    return field;
}

bool RaceView::paint(const engine::World& world, UiPainter& painter) {
    const Course* c = course(world);
    if (!c) return false;
    const RaceCamera cam = camera(world);
    painter.fillRect({0, 0, engine::kReferenceWidth, engine::kReferenceHeight}, kGrass);
    paintCourse(painter, cam);
    paintGates(world, painter, cam);
    const std::vector<Horse> field = horses(world);
    for (const Horse& h : field) paintHorse(painter, cam, h);
    paintNames(painter, cam, field);
    if (!look_.showMinimap || look_.showMinimap(world)) paintMinimap(painter, field);
    return true;
}

bool RaceView::paintMinimapOnly(const engine::World& world, UiPainter& painter) {
    if (!course(world)) return false;
    if (!look_.showMinimap || look_.showMinimap(world)) paintMinimap(painter, horses(world));
    return true;
}

void RaceView::paintCourse(UiPainter& painter, const RaceCamera& cam) const {
    const Course& c = course_;
    const auto& pts = c.points;
    // A lighter verge out to the rails, then the running band over it.
    const float verge = 1.0f + 3.0f / look_.courseHalfWidth;
    for (size_t k = 1; k < pts.size(); ++k) {
        auto widened = [&](const glm::vec3& edge, const glm::vec3& centre) {
            return centre + (edge - centre) * verge;
        };
        const glm::vec3 v[4] = {widened(c.left[k - 1], pts[k - 1]), widened(c.right[k - 1], pts[k - 1]),
                                widened(c.right[k], pts[k]), widened(c.left[k], pts[k])};
        quad(painter, cam, v, kVerge);
    }
    for (size_t k = 1; k < pts.size(); ++k) {
        const glm::vec3 v[4] = {c.left[k - 1], c.right[k - 1], c.right[k], c.left[k]};
        quad(painter, cam, v, kDirt);
    }
    for (const Mark& m : c.marks) quad(painter, cam, m.corners, m.color);
    // Rails: a line through each side's posts, with the posts on it.
    const float railPixels = std::max(1.0f, kRailHalfWidth * cam.scale);
    for (const auto& rail : c.rails)
        for (size_t k = 0; k < rail.size(); ++k) {
            const glm::vec2 p = cam.toScreen(rail[k]);
            if (k > 0) line(painter, cam.toScreen(rail[k - 1]), p, railPixels, kRail);
            const float s = kPostSize * cam.scale * 0.5f;
            const glm::vec2 box[4] = {p - glm::vec2(s), p + glm::vec2(s), p + glm::vec2(s, -s),
                                      p + glm::vec2(-s, s)};
            if (onScreen(box, 4)) painter.fillRect({p.x - s, p.y - s, 2 * s, 2 * s}, kPost);
        }
}

void RaceView::paintGates(const engine::World& world, UiPainter& painter, const RaceCamera& cam) const {
    const engine::Object* gates = look_.gates ? look_.gates(world) : nullptr;
    const packages::CoursePath* path = course_.path.get();
    if (!gates || !gates->activeInHierarchy() || !path) return;
    const float d = look_.gateDistance;
    const float hw = look_.courseHalfWidth;
    const glm::vec3 centre = path->pointAt(d), side = path->sideAt(d), ahead = path->directionAt(d);
    const float px = cam.scale;
    // The frame across the band, from rail to rail.
    line(painter, cam.toScreen(centre - side * (hw + 0.6f)), cam.toScreen(centre + side * (hw + 0.6f)),
         0.25f * px, kGateFrame);
    // Each part swings about its hinge at the band's edge by its own turn about the vertical.
    for (int k = 0; k < std::min(2, gates->childCount()); ++k) {
        const engine::Object* part = gates->child(k);
        if (!part || !part->activeInHierarchy()) continue;
        const float hinge = k == 0 ? -1.0f : 1.0f;
        const glm::vec3 closed(-hinge, 0.0f, 0.0f);  // pointing across the band, to the middle
        const glm::vec3 local = part->transform().localRotation() * closed;
        const glm::vec3 dir = side * local.x + ahead * local.z;
        const glm::vec3 from = centre + side * (hinge * hw);
        line(painter, cam.toScreen(from), cam.toScreen(from + dir * hw), 0.3f * px, kGate);
    }
}

void RaceView::paintHorse(UiPainter& painter, const RaceCamera& cam, const Horse& horse) const {
    const glm::vec2 at = cam.toScreen(horse.position);
    const glm::vec2 nose = cam.toScreen(horse.position + horse.forward);
    const glm::vec2 along = unitOr(at - nose, {0, 1}) * -1.0f;  // screen direction of its head
    const float s = cam.scale;
    ellipse(painter, at, along, 1.45f * s, 0.72f * s, kOutline);
    ellipse(painter, at, along, 1.3f * s, 0.58f * s, horse.coat);
    ellipse(painter, at + along * (1.35f * s), along, 0.42f * s, 0.3f * s, horse.coat, 10);  // the head
    // The rider, in a darker shade of the coat, and a ring round the player's own horse.
    const Color rider{horse.coat.r * 0.45f, horse.coat.g * 0.45f, horse.coat.b * 0.45f, 1};
    ellipse(painter, at + along * (-0.1f * s), along, 0.32f * s, 0.32f * s, rider, 10);
    if (horse.player) {
        const float r = 2.1f * s;
        for (int k = 0; k < 24; ++k) {
            const float a0 = 2 * std::numbers::pi_v<float> * static_cast<float>(k) / 24.0f;
            const float a1 = a0 + 2 * std::numbers::pi_v<float> / 48.0f;
            line(painter, at + glm::vec2(std::cos(a0), std::sin(a0)) * r,
                 at + glm::vec2(std::cos(a1), std::sin(a1)) * r, 2.0f, kPlayerName);
        }
    }
}

// Each name above its horse; where names would overlap (the field bunched at the start) a name moves up
// a row until it is clear of those placed before it.
void RaceView::paintNames(UiPainter& painter, const RaceCamera& cam, const std::vector<Horse>& field) const {
    constexpr int kRows = 5;
    constexpr float kGap = 6.0f;
    std::vector<engine::Rect> placed;
    std::vector<size_t> order(field.size());
    for (size_t k = 0; k < order.size(); ++k) order[k] = k;
    // The player's name first, so that it keeps its place by the horse.
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return field[a].player && !field[b].player; });
    auto overlaps = [](const engine::Rect& a, const engine::Rect& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    };
    for (size_t k : order) {
        const Horse& horse = field[k];
        if (horse.name.empty()) continue;
        const glm::vec2 at = cam.toScreen(horse.position);
        const glm::vec2 size = painter.textSize(horse.name, kNameSize) + glm::vec2(kGap, 0);
        engine::Rect label{at.x - size.x / 2, at.y - 2.4f * cam.scale - size.y, size.x, size.y};
        for (int row = 0; row < kRows; ++row) {
            const bool clear = std::none_of(placed.begin(), placed.end(),
                                            [&](const engine::Rect& r) { return overlaps(r, label); });
            if (clear) break;
            label.y -= size.y;
        }
        placed.push_back(label);
        painter.drawText(horse.name, {label.x + 2, label.y + 2, label.width, label.height}, kNameSize,
                         kShadow);
        painter.drawText(horse.name, label, kNameSize, horse.player ? kPlayerName : Color::white());
    }
}

void RaceView::paintMinimap(UiPainter& painter, const std::vector<Horse>& field) const {
    const engine::Rect r = kMinimapRect;
    painter.fillRect(r, {0.05f, 0.08f, 0.06f, 0.6f});
    painter.outlineRect(r, {1, 1, 1, 0.5f});
    // The whole course fitted in, x to the right and z up, keeping its shape.
    const float margin = 18.0f;
    const glm::vec2 size = glm::max(course_.max - course_.min, glm::vec2(1.0f));
    const float s = std::min((r.width - 2 * margin) / size.x, (r.height - 2 * margin) / size.y);
    const glm::vec2 middle = (course_.min + course_.max) * 0.5f;
    auto toMap = [&](glm::vec3 p) {
        const glm::vec2 d = (flat(p) - middle) * s;
        return glm::vec2(r.x + r.width / 2 + d.x, r.y + r.height / 2 - d.y);
    };
    const auto& pts = course_.points;
    const float band = std::max(2.0f, look_.courseHalfWidth * s);
    for (size_t k = 1; k < pts.size(); ++k)
        line(painter, toMap(pts[k - 1]), toMap(pts[k]), band, {0.80f, 0.66f, 0.48f, 0.9f});
    for (const glm::vec3& f : course_.finishes)
        painter.fillShape(Shape::Circle, {toMap(f).x - 5, toMap(f).y - 5, 10, 10}, Color::white());
    for (const Horse& h : field) {
        const glm::vec2 p = toMap(h.position);
        const float dot = h.player ? 9.0f : 7.0f;
        if (h.player)
            painter.fillShape(Shape::Circle, {p.x - dot - 3, p.y - dot - 3, 2 * dot + 6, 2 * dot + 6},
                              kPlayerName);
        painter.fillShape(Shape::Circle, {p.x - dot, p.y - dot, 2 * dot, 2 * dot}, h.coat);
    }
}

}  // namespace app
