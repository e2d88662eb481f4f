#include "app/window/render3d/race_renderer.hpp"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "app/window/render3d/gl.hpp"
#include "app/window/render3d/horse_looks.hpp"
#include "app/window/render3d/shaders.hpp"
#include "app/window/render3d/sky_area.hpp"
#include "app/window/view/label_layout.hpp"
#include "content/layout/screen_layout.hpp"
#include "packages/animal_controller/HorseLocomotion.hpp"
#include "packages/camera_rig/CameraBrain.hpp"
#include "packages/ghost/GhostRider.hpp"
#include "packages/orbit_camera/OrbitCamera.hpp"
#include "packages/race_positions/RacePositionTracker.hpp"

namespace app {
namespace {

const glm::vec2 kFog{60.0f, 330.0f};
constexpr float kNear = 0.3f, kFar = 700.0f;
constexpr float kRoundedReach = 40.0f;  // world units from the eye: a farther horse is drawn in boxes
// World units from the eye within which the ground surely covers the view: it reaches 600 beyond the
// course, the far plane 700, and the cameras stand within about 50 of the course.
constexpr float kGroundCover = 450.0f;
constexpr float kCourseCell = 50.0f;     // world units: the side of a cell of the course's mesh
constexpr float kMenuResolution = 0.5f;  // of the course behind the menus, against the window's
constexpr float kMenuStep = 0.05f;  // world units the menus' camera moves before their course is drawn anew
const glm::vec4 kGate{0.86f, 0.16f, 0.14f, 1};
const glm::vec4 kMarker{1.0f, 0.86f, 0.05f, 1};
const glm::vec4 kShadow{0.05f, 0.08f, 0.03f, 0.55f};
const glm::vec4 kDust{0.86f, 0.76f, 0.58f, 0.75f};
const glm::vec4 kGhostTint{0.85f, 0.92f, 1.0f, 0.38f};        // a pale, see-through horse
constexpr int kDustPuffs = 5;                                 // behind a sprinting horse's hooves
constexpr float kDustSpacing = 1.1f;                          // world units between two puffs
constexpr float kLabelHeight = 3.4f;                          // world units above a horse's feet
constexpr float kLabelSize = content::layout::kSmallestSize;  // reference pixels
// While the win view circles the winner, the winner is framed right of the score card that covers the
// middle of the screen: the view's centre moves this far right, in clip space (-1..1).
constexpr float kOrbitFraming = 0.7f;
// Past the line a horse eases off: below this pace (world units a second) it is drawn walking.
constexpr float kWalkingPace = 6.0f;
// The winner's pose comes in over this many world units past the finish, while the win view circles it.
constexpr float kTriumphEase = 8.0f;

const packages::CoursePath* activePath(const engine::World& world) {
    for (const packages::CoursePath* path : world.findObjectsOfType<packages::CoursePath>())
        if (path->waypoints.size() >= 2) return path;
    return nullptr;
}

// The rendering camera's view: the engine's axes (+x right, +y up, +z ahead) onto GL's eye space,
// which looks down -z.
glm::mat4 viewOf(glm::vec3 e, glm::vec3 r, glm::vec3 u, glm::vec3 f) {
    glm::mat4 v(1.0f);
    for (int k = 0; k < 3; ++k) {
        v[k][0] = r[k];
        v[k][1] = u[k];
        v[k][2] = -f[k];
    }
    v[3] = glm::vec4(-glm::dot(r, e), -glm::dot(u, e), glm::dot(f, e), 1.0f);
    return v;
}

glm::mat4 placeOf(glm::vec3 at, glm::vec3 forward) {
    const float yaw = std::atan2(forward.x, forward.z);
    return glm::rotate(glm::translate(glm::mat4(1.0f), at), yaw, glm::vec3(0, 1, 0));
}

// rounded false: every part as a box, for a horse too far away for its curves to show.
void addFigure(MeshData& into, const std::vector<HorsePart>& parts, const glm::mat4& place,
               bool rounded = true) {
    for (const HorsePart& p : parts)
        if (p.round && rounded)
            into.rounded(place * p.transform, p.taper, glm::vec4(p.colour, 1.0f));
        else
            into.taperedBox(place * p.transform, p.taper, glm::vec4(p.colour, 1.0f));
}

// The GL state a pass of the 3D frame draws with. Each pass names its own and apply() sets all of it,
// so that no pass depends on what the one before it left switched on.
struct PassState {
    bool depthWrite = true;
    bool blend = false;  // alpha over what is drawn already
    bool cull = true;    // the faces seen from behind (see mesh.hpp)
};
// Opaque geometry near to far: depth tested and written.
constexpr PassState kOpaquePass{};
// Clearing the frame, and what the renderer leaves for whatever draws after it (the UI layer): culling
// nothing.
constexpr PassState kClearPass{.cull = false};
// The horses' shadow blobs: blended over the ground, depth tested but not written.
constexpr PassState kShadowPass{.depthWrite = false, .blend = true, .cull = false};
// The sky where nothing covers it: depth tested, not written.
constexpr PassState kSkyPass{.depthWrite = false, .blend = false, .cull = false};
// The ghost horse: its nearest faces only (their depth laid first), blended over the finished scene.
constexpr PassState kGhostPass{.depthWrite = false, .blend = true};

void apply(const PassState& pass) {
    glDisable(GL_SCISSOR_TEST);
    if (pass.cull) {
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        // Counter-clockwise in the engine's axes is clockwise on the screen: the view turns them into
        // GL's, which mirror them.
        glFrontFace(GL_CW);
    } else {
        glDisable(GL_CULL_FACE);
    }
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(pass.depthWrite ? GL_TRUE : GL_FALSE);
    if (pass.blend) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    } else {
        glDisable(GL_BLEND);
    }
}

}  // namespace

std::unique_ptr<RaceRenderer> RaceRenderer::create(GlContext& gl, RaceLook look, std::string& why) {
    gl.makeCurrent();
    std::unique_ptr<RaceRenderer> r(new RaceRenderer(gl, std::move(look)));
    if (!r->lit_.build(shaders::kLitVertex, shaders::kLitFragment, why) || !r->sky_.build(true, why) ||
        !r->skyAbove_.build(false, why))
        return nullptr;
    r->uModel_ = r->lit_.uniform("uModel");
    r->uNormal_ = r->lit_.uniform("uNormalMatrix");
    r->uViewProjection_ = r->lit_.uniform("uViewProjection");
    r->uTint_ = r->lit_.uniform("uTint");
    r->uLit_ = r->lit_.uniform("uLit");
    r->uToSun_ = r->lit_.uniform("uToSun");
    r->uSunLight_ = r->lit_.uniform("uSunLight");
    r->uSkyLight_ = r->lit_.uniform("uSkyLight");
    r->uEye_ = r->lit_.uniform("uEye");
    r->uFogColour_ = r->lit_.uniform("uFogColour");
    r->uFog_ = r->lit_.uniform("uFog");
    return r;
}

bool RaceRenderer::SkyProgram::build(bool withHills, std::string& why) {
    const std::string fragment =
        std::string("#version 300 es\n#define HILLS ") + (withHills ? "1" : "0") + shaders::kSkyFragmentBody;
    if (!program.build(shaders::kSkyVertex, fragment.c_str(), why)) return false;
    inverse = program.uniform("uInverseViewProjection");
    horizon = program.uniform("uHorizon");
    zenith = program.uniform("uZenith");
    toSun = program.uniform("uToSun");
    sun = program.uniform("uSunLight");
    hill = program.uniform("uHill");
    hills = program.uniform("uHills");
    corners = program.uniform("uCorners");
    return true;
}

void RaceRenderer::SkyProgram::draw(const std::vector<glm::vec2>& area,
                                    const glm::mat4& inverseViewProjection, const CourseStyle& style) const {
    if (area.empty()) return;
    program.use();
    program.set(inverse, inverseViewProjection);
    glUniform2fv(corners, static_cast<GLsizei>(area.size()), &area[0].x);
    program.set(horizon, style.horizon);
    program.set(zenith, style.zenith);
    program.set(toSun, style.toSun);
    program.set(sun, style.sunLight);
    program.set(hill, style.hill);
    program.set(hills, std::sin(glm::radians(style.hills)));
    glDrawArrays(GL_TRIANGLE_FAN, 0, static_cast<GLsizei>(area.size()));
}

RaceRenderer::~RaceRenderer() {
    gl_.makeCurrent();  // for the low-resolution frame's buffers, freed after this
}

void RaceRenderer::setQuality(const RenderQuality& quality) {
    fixedQuality_ = true;
    applyQuality(quality);
}

void RaceRenderer::applyQuality(const RenderQuality& quality) {
    quality_ = quality;
    quality_.resolution = std::clamp(quality.resolution, 0.1f, 1.0f);
}

void RaceRenderer::setFrameTimeShare(float share) {
    frameTimeShare_ = std::clamp(share, 0.1f, 1.0f);
}

void RaceRenderer::bindLowResolution(glm::ivec2 size) {
    lowFrame_.bind(size);
    glViewport(0, 0, size.x, size.y);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void RaceRenderer::useCourse(const packages::CoursePath& path) {
    if (coursePath_.get() == &path && courseScenery_ == quality_.scenery) return;
    coursePath_ = &path;
    courseScenery_ = quality_.scenery;
    style_ = look_.courseStyle ? look_.courseStyle(path.object()) : CourseStyle{};
    CourseMeshes meshes = buildCourse(path, look_, style_, layoutSeed(path), quality_.scenery);
    // One mesh, the scenery before the ground in each cell: the depth test then spares the ground's
    // pixels that the scenery covers.
    meshes.solids.append(meshes.ground);
    course_.upload(meshes.solids, kCourseCell);
    gateFrame_.upload(meshes.gateFrame);
}

void RaceRenderer::beginLit(const glm::mat4& viewProjection, glm::vec3 eye, const CourseStyle& style) {
    lit_.use();
    lit_.set(uViewProjection_, viewProjection);
    lit_.set(uModel_, glm::mat4(1.0f));
    lit_.set(uNormal_, glm::mat3(1.0f));
    lit_.set(uTint_, glm::vec4(1.0f));
    lit_.set(uToSun_, style.toSun);
    lit_.set(uSunLight_, style.sunLight);
    lit_.set(uSkyLight_, style.skyLight);
    lit_.set(uEye_, eye);
    lit_.set(uFogColour_, style.horizon);
    lit_.set(uFog_, kFog);
    lit_.set(uLit_, 1.0f);
}

void RaceRenderer::drawMesh(const GpuMesh& mesh, bool lit) {
    lit_.set(uLit_, lit ? 1.0f : 0.0f);
    mesh.draw();
}

void RaceRenderer::drawSky(const glm::mat4& viewProjection, glm::vec3 eye) {
    const glm::mat4 inverse = glm::inverse(viewProjection);
    // The ground covers every ray that meets it within kGroundCover of the eye.
    const std::vector<glm::vec2> area = skyArea(inverse, -std::max(eye.y + 0.05f, 0.01f) / kGroundCover);
    if (style_.hills <= 0.0f) {
        skyAbove_.draw(area, inverse, style_);
        return;
    }
    const SkySplit split = splitSky(inverse, area, std::sin(glm::radians(style_.hills)));
    sky_.draw(split.below, inverse, style_);
    skyAbove_.draw(split.above, inverse, style_);
}

// Each swinging part turns about its hinge at the band's edge by its own turn about the vertical.
void RaceRenderer::addGates(const engine::World& world, MeshData& into) const {
    const engine::Object* gates = look_.gates ? look_.gates(world) : nullptr;
    const packages::CoursePath* path = coursePath_.get();
    if (!gates || !gates->activeInHierarchy() || !path) return;
    const float d = look_.gateDistance, hw = look_.courseHalfWidth;
    const glm::vec3 centre = path->pointAt(d), side = path->sideAt(d), ahead = path->directionAt(d);
    for (int k = 0; k < std::min(2, gates->childCount()); ++k) {
        const engine::Object* part = gates->child(k);
        if (!part || !part->activeInHierarchy()) continue;
        const float hinge = k == 0 ? -1.0f : 1.0f;
        const glm::vec3 local = part->transform().localRotation() * glm::vec3(-hinge, 0.0f, 0.0f);
        const glm::vec3 dir = side * local.x + ahead * local.z;
        const glm::vec3 from = centre + side * (hinge * hw);
        into.box(
            glm::scale(placeOf(from + dir * (hw * 0.5f) + glm::vec3(0, 1.0f, 0), glm::cross(dir, {0, 1, 0})),
                       {0.16f, 1.5f, hw}),
            kGate);
    }
}

void RaceRenderer::addGhosts(const engine::World& world, MeshData& into) const {
    const packages::HorseLocomotion* player = nullptr;
    for (const packages::HorseLocomotion* h : world.findObjectsOfType<packages::HorseLocomotion>())
        if (const auto* t = h->object().getComponentInChildren<packages::RacePositionTracker>();
            t && t->isPlayer)
            player = h;
    for (const packages::GhostRider* ghost : world.findObjectsOfType<packages::GhostRider>()) {
        if (!ghost->shown()) continue;
        const engine::Transform& at = ghost->transform();
        // The player's own horse, ridden again as it rode then.
        const HorseLook look = player ? horseLookOf(player->object(), true) : HorseLook{};
        addFigure(into,
                  horseFigure(look, gallopPhase(ghost->distance()),
                              ghost->galloping() ? Gait::Gallop : Gait::Stand),
                  placeOf(at.position(), at.forward()));
    }
}

void RaceRenderer::addHorses(const engine::World& world, glm::vec3 eye, MeshData& into, MeshData& blobs) {
    labels_.clear();
    for (const packages::HorseLocomotion* h : world.findObjectsOfType<packages::HorseLocomotion>()) {
        const engine::Object& o = h->object();
        // The racer object is where the horse is: the player's hangs below its steering rotator.
        const auto* tracker = o.getComponentInChildren<packages::RacePositionTracker>();
        const engine::Transform& at = tracker ? tracker->transform() : o.transform();
        const bool player = tracker && tracker->isPlayer;
        glm::vec3 feet = at.position();
        feet.y = o.transform().position().y;
        const glm::vec3 forward = o.transform().forward();
        const glm::mat4 place = placeOf(feet, forward);
        const Gait gait = !h->running() ? Gait::Stand : h->pace() < kWalkingPace ? Gait::Walk : Gait::Gallop;
        const float phase =
            gait == Gait::Walk ? stridePhase(h->distance(), kWalkStrideLength) : gallopPhase(h->distance());
        const packages::CoursePath* path = coursePath_.get();
        const float triumph =
            player && winView_ && path
                ? std::clamp((h->distance() - path->raceLength()) / kTriumphEase, 0.0f, 1.0f)
                : 0.0f;
        addFigure(into, horseFigure(horseLookOf(o, player), phase, gait, triumph), place,
                  glm::distance(eye, feet) < kRoundedReach);
        if (player) {  // a marker turning over the player's jockey
            const glm::mat4 m =
                glm::rotate(glm::translate(place, {0, 3.6f, 0}), glm::radians(180.0f), {1, 0, 0});
            into.taperedBox(glm::scale(m, {0.5f, 0.6f, 0.5f}), 0.02f, kMarker);
        } else {
            labels_.push_back({feet + glm::vec3(0, kLabelHeight, 0), look_.name ? look_.name(o) : o.name()});
        }
        if (h->sprinting() && gait == Gait::Gallop) addDust(blobs, feet, forward, h->distance());
        if (quality_.shadows) {
            const glm::vec3 ahead =
                glm::normalize(glm::vec3(forward.x, 0, forward.z) + glm::vec3(0, 0, 1e-6f));
            MeshData b;
            b.blob({0, 0, 0}, 0.75f, 1.6f, kShadow);
            const glm::mat4 m = placeOf(feet + ahead * 0.1f + glm::vec3(0, 0.05f, 0), ahead);
            for (Vertex& v : b.vertices) v.position = glm::vec3(m * glm::vec4(v.position, 1.0f));
            blobs.append(b);
        }
    }
}

// Puffs kicked up behind the hooves, streaming away as the horse runs: each grows and fades with its
// distance behind, and the row moves on with the distance run so that it never stands still.
void RaceRenderer::addDust(MeshData& into, glm::vec3 feet, glm::vec3 forward, float distance) {
    const glm::vec3 ahead = glm::normalize(glm::vec3(forward.x, 0, forward.z) + glm::vec3(0, 0, 1e-6f));
    const float drift = std::fmod(distance, kDustSpacing);
    for (int i = 0; i < kDustPuffs; ++i) {
        const float behind = 1.4f + drift + kDustSpacing * static_cast<float>(i);
        const float age = behind / (1.4f + kDustSpacing * kDustPuffs);  // 0 at the hooves, 1 at the end
        MeshData puff;
        glm::vec4 colour = kDust;
        colour.a *= 1.0f - age;
        puff.blob({0, 0, 0}, 0.45f + 0.6f * age, 0.45f + 0.6f * age, colour, 10);
        const glm::mat4 m = placeOf(feet - ahead * behind + glm::vec3(0, 0.08f + 0.5f * age, 0), ahead);
        for (Vertex& v : puff.vertices) v.position = glm::vec3(m * glm::vec4(v.position, 1.0f));
        into.append(puff);
    }
}

void RaceRenderer::clearFrame(const SDL_Rect& area) {
    gl_.bindFrame();
    apply(kClearPass);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    area_ = area;
}

bool RaceRenderer::draw(const engine::World& world, const SDL_Rect& area) {
    clearFrame(area);
    const packages::CoursePath* path = activePath(world);
    const packages::CameraBrain* brain = world.findObjectOfType<packages::CameraBrain>();
    if (!path || !brain || area.w <= 0 || area.h <= 0) return false;
    menuShot_.valid = false;  // the race draws into the low frame too
    if (!fixedQuality_) applyQuality(look_.quality ? look_.quality(world) : RenderQuality{});
    useCourse(*path);
    const engine::Transform& camera = brain->transform();
    const auto* orbit = brain->object().getComponent<packages::OrbitCamera>();
    const bool circling = orbit && orbit->isActiveAndEnabled();
    winView_ = circling;
    drawView(&world, camera.position(),
             viewOf(camera.position(), camera.right(), camera.up(), camera.forward()), brain->fieldOfView,
             circling ? kOrbitFraming : 0.0f);
    return true;
}

bool RaceRenderer::drawCourseView(const engine::World& course, const engine::World& game,
                                  const SDL_Rect& area, glm::vec3 eye, glm::vec3 target) {
    clearFrame(area);
    const packages::CoursePath* path = activePath(course);
    if (!path || area.w <= 0 || area.h <= 0) return false;
    if (!fixedQuality_) applyQuality(look_.quality ? look_.quality(game) : RenderQuality{});
    useCourse(*path);
    const glm::vec3 f = glm::normalize(target - eye);
    const glm::vec3 r = glm::normalize(glm::cross(glm::vec3(0, 1, 0), f));
    // Behind the menus' screens, tinted and half hidden, the course is drawn at half the resolution at
    // most: a quarter of the pixels for the rasteriser.
    // The camera drifts slowly: until it has moved a step, the last picture is shown again.
    const float resolution = quality_.resolution;
    quality_.resolution = std::min(resolution, kMenuResolution);
    const bool again =
        menuShot_.valid && menuShot_.course == coursePath_.get() && menuShot_.scenery == courseScenery_ &&
        menuShot_.resolution == quality_.resolution * frameTimeShare_ && menuShot_.area.w == area.w &&
        menuShot_.area.h == area.h && menuShot_.area.x == area.x && menuShot_.area.y == area.y &&
        glm::distance(menuShot_.eye, eye) < kMenuStep && glm::distance(menuShot_.target, target) < kMenuStep;
    drawView(nullptr, eye, viewOf(eye, r, glm::cross(f, r), f), kFieldOfView, 0.0f, again);
    if (!again)
        menuShot_ = {
            true,  coursePath_.get(), courseScenery_, quality_.resolution * frameTimeShare_, area, eye,
            target};
    quality_.resolution = resolution;
    return true;
}

void RaceRenderer::drawView(const engine::World* race, glm::vec3 eye, const glm::mat4& view,
                            float fieldOfView, float framing, bool again) {
    const SDL_Rect& area = area_;
    const glm::ivec2 frame = gl_.size();
    const SDL_Rect target{area.x, frame.y - area.y - area.h, area.w, area.h};  // GL's rows run bottom up
    const float resolution = quality_.resolution * frameTimeShare_;
    const bool low = resolution < 1.0f;
    const glm::ivec2 lowSize = glm::max(glm::ivec2(glm::vec2(area.w, area.h) * resolution), glm::ivec2(1));
    if (low && again) {  // the low frame still holds the picture
        blitLowFrame(lowSize, target);
        return;
    }
    // Multisampled, the view is drawn into a frame of several samples a pixel and resolved from there into
    // the low frame or the window's. A resolve copies like for like, so at full resolution that frame
    // has the window's size and the view its place in it.
    const int samples = quality_.multisample ? multisamples() : 0;
    if (samples) {
        samplesFrame_.bind(low ? lowSize : frame, samples);
        if (low)
            glViewport(0, 0, lowSize.x, lowSize.y);
        else
            glViewport(target.x, target.y, target.w, target.h);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (low) {
        bindLowResolution(lowSize);
    } else {
        glViewport(target.x, target.y, target.w, target.h);
    }
    const glm::mat4 projection = glm::perspective(
        glm::radians(fieldOfView), static_cast<float>(area.w) / static_cast<float>(area.h), kNear, kFar);
    viewProjection_ = glm::translate(glm::mat4(1.0f), {framing, 0, 0}) * projection * view;

    // The course first, handed to the driver at once: a software one rasterises it on its own threads
    // while this one makes the horses' meshes and hands it their triangles. Then the horses and gates
    // over it, and the sky last where nothing covers it: the depth test spares the rasteriser the
    // shading of hidden pixels (the course behind the horses is a few percent of the screen).
    apply(kOpaquePass);
    beginLit(viewProjection_, eye, style_);
    course_.draw(Frustum(viewProjection_));
    glFlush();
    MeshData moving, blobs, ghosts;
    if (race) {
        addGates(*race, moving);
        addHorses(*race, eye, moving, blobs);
        addGhosts(*race, ghosts);
        moving_.upload(moving);
        drawMesh(moving_);
    } else {
        labels_.clear();
    }
    // The gates' frame stands while the gates do; with no race on the course, always.
    const engine::Object* gates = race && look_.gates ? look_.gates(*race) : nullptr;
    if (!race || (gates && gates->activeInHierarchy())) drawMesh(gateFrame_);
    lit_.set(uLit_, 1.0f);
    if (!blobs.indices.empty()) {
        blobs_.upload(blobs);
        apply(kShadowPass);
        drawMesh(blobs_, false);
    }
    apply(kSkyPass);
    drawSky(viewProjection_, eye);
    if (!ghosts.indices.empty()) drawGhosts(ghosts);
    apply(kClearPass);
    glBindVertexArray(0);
    if (samples) {
        if (low) lowFrame_.bind(lowSize);
        resolveSamples(low ? SDL_Rect{0, 0, lowSize.x, lowSize.y} : target, low ? lowFrame_.id() : 0);
    }
    if (low) blitLowFrame(lowSize, target);
    // Handed to the driver now: a software one rasterises the view on its own threads while this one
    // paints the interface, which would otherwise wait for the frame's end to start.
    glFlush();
}

// Seen through: its depth first, with no colour, so that only the faces nearest the eye are then
// blended over the scene behind, once each, and the horse reads as one pale body.
void RaceRenderer::drawGhosts(const MeshData& ghosts) {
    lit_.use();
    ghosts_.upload(ghosts);
    apply(kOpaquePass);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    drawMesh(ghosts_);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    apply(kGhostPass);
    lit_.set(uTint_, kGhostTint);
    drawMesh(ghosts_);
    lit_.set(uTint_, glm::vec4(1.0f));
}

int RaceRenderer::multisamples() {
    if (multisamples_ < 0) {
        GLint most = 0;
        glGetIntegerv(GL_MAX_SAMPLES, &most);
        multisamples_ = most >= 2 ? std::min(4, static_cast<int>(most)) : 0;
    }
    return multisamples_;
}

void RaceRenderer::resolveSamples(const SDL_Rect& rect, unsigned into) {
    if (into)
        glBindFramebuffer(GL_FRAMEBUFFER, into);
    else
        gl_.bindFrame();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, samplesFrame_.id());
    glBlitFramebuffer(rect.x, rect.y, rect.x + rect.w, rect.y + rect.h, rect.x, rect.y, rect.x + rect.w,
                      rect.y + rect.h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    gl_.bindFrame();
}

void RaceRenderer::blitLowFrame(glm::ivec2 lowSize, const SDL_Rect& target) {
    gl_.bindFrame();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, lowFrame_.id());
    glBlitFramebuffer(0, 0, lowSize.x, lowSize.y, target.x, target.y, target.x + target.w,
                      target.y + target.h, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    gl_.bindFrame();
}

glm::vec3 RaceRenderer::toReference(glm::vec3 world) const {
    const glm::vec4 clip = viewProjection_ * glm::vec4(world, 1.0f);
    if (clip.w <= 1e-5f) return {0, 0, -1};
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    return {(ndc.x * 0.5f + 0.5f) * engine::kReferenceWidth, (0.5f - ndc.y * 0.5f) * engine::kReferenceHeight,
            clip.w};
}

std::vector<RaceRenderer::PlacedLabel> RaceRenderer::placeLabels(UiPainter& painter) const {
    struct Placed {
        float depth;
        PlacedLabel label;
    };
    std::vector<Placed> shown;
    for (const Label& label : labels_) {
        const glm::vec3 p = toReference(label.at);
        if (p.z <= 0 || p.z > 90.0f) continue;  // behind the camera, or too far to read
        const glm::vec2 size = painter.textSize(label.name, kLabelSize) + glm::vec2(6, 0);
        shown.push_back({p.z, {label.name, {p.x - size.x / 2, p.y - size.y, size.x, size.y}, label.at}});
    }
    // The nearest horse keeps its label's place; the labels behind it rise clear of it.
    std::sort(shown.begin(), shown.end(), [](const Placed& a, const Placed& b) { return a.depth < b.depth; });
    std::vector<engine::Rect> rects;
    for (const Placed& p : shown) rects.push_back(p.label.rect);
    unstackLabels(rects);
    std::vector<PlacedLabel> placed;
    for (size_t i = 0; i < shown.size(); ++i) {
        placed.push_back(std::move(shown[i].label));
        placed.back().rect = rects[i];
    }
    return placed;
}

void RaceRenderer::paintLabels(UiPainter& painter) const {
    for (const PlacedLabel& label : placeLabels(painter)) {
        const engine::Rect& r = label.rect;
        painter.drawText(label.name, {r.x + 2, r.y + 2, r.width, r.height}, kLabelSize, {0, 0, 0, 0.7f});
        painter.drawText(label.name, r, kLabelSize, engine::Color::white());
    }
}

void RaceRenderer::drawHorseAlone(const HorseLook& look, float phase, Gait gait, glm::vec3 eye,
                                  float turnDegrees, glm::ivec2 frame) {
    glViewport(0, 0, frame.x, frame.y);
    apply(kOpaquePass);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    const glm::vec3 centre(0, 1.3f, 0);
    const glm::vec3 f = glm::normalize(centre - eye);
    const glm::vec3 r = glm::normalize(glm::cross(glm::vec3(0, 1, 0), f));
    const glm::mat4 view = viewOf(eye, r, glm::cross(f, r), f);
    const glm::mat4 vp =
        glm::perspective(glm::radians(kFieldOfView),
                         static_cast<float>(frame.x) / static_cast<float>(frame.y), kNear, kFar) *
        view;
    beginLit(vp, eye, CourseStyle{});  // the menus' own light, whatever course was last
    lit_.set(uFog_, glm::vec2(1e4f, 2e4f));
    MeshData figure;
    addFigure(figure, horseFigure(look, phase, gait),
              glm::rotate(glm::mat4(1.0f), glm::radians(turnDegrees), glm::vec3(0, 1, 0)));
    moving_.upload(figure);
    drawMesh(moving_);
    glBindVertexArray(0);
    apply(kClearPass);
}

}  // namespace app
