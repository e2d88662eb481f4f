// The race camera never enters the scenery or a horse: over every course layout, through a whole race
// and its end, on a win (the built-in player) and on a loss (a rider who does nothing), the camera stays
// further than its near plane from every triangle of the course's solid meshes and outside every horse.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/common/ui_actions.hpp"
#include "app/headless/autoplayer.hpp"
#include "app/window/render3d/course_scene.hpp"
#include "app/window/view/race_look.hpp"
#include "content/game_content.hpp"
#include "content/tables.hpp"
#include "engine/log.hpp"
#include "engine/settings_store.hpp"
#include "game/scene_names.hpp"
#include "packages/animal_controller/HorseLocomotion.hpp"
#include "packages/camera_rig/CameraBrain.hpp"
#include "tests/support/test_world.hpp"

namespace {

constexpr float kClearance = 0.4f;  // the near plane's corners lie 0.35 from the eye; a little more
constexpr float kCell = 10.0f;      // the grid cells that sort the triangles by where they are
constexpr int kFramesPerSecond = 20;

struct Triangle {
    glm::vec3 a, b, c;
};

// The closest point of a triangle to p (the usual regions of the triangle's plane).
glm::vec3 closest(const Triangle& t, glm::vec3 p) {
    const glm::vec3 ab = t.b - t.a, ac = t.c - t.a, ap = p - t.a;
    const float d1 = glm::dot(ab, ap), d2 = glm::dot(ac, ap);
    if (d1 <= 0 && d2 <= 0) return t.a;
    const glm::vec3 bp = p - t.b;
    const float d3 = glm::dot(ab, bp), d4 = glm::dot(ac, bp);
    if (d3 >= 0 && d4 <= d3) return t.b;
    const float vc = d1 * d4 - d3 * d2;
    if (vc <= 0 && d1 >= 0 && d3 <= 0) return t.a + ab * (d1 / (d1 - d3));
    const glm::vec3 cp = p - t.c;
    const float d5 = glm::dot(ab, cp), d6 = glm::dot(ac, cp);
    if (d6 >= 0 && d5 <= d6) return t.c;
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) return t.a + ac * (d2 / (d2 - d6));
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0)
        return t.b + (t.c - t.b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    const float denom = 1.0f / (va + vb + vc);
    return t.a + ab * (vb * denom) + ac * (vc * denom);
}

// The course's triangles, sorted into the grid cells their bounds touch.
class Scenery {
public:
    explicit Scenery(const app::MeshData& mesh) {
        for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            const Triangle t{mesh.vertices[mesh.indices[i]].position,
                             mesh.vertices[mesh.indices[i + 1]].position,
                             mesh.vertices[mesh.indices[i + 2]].position};
            const glm::vec3 lo = glm::min(t.a, glm::min(t.b, t.c)) - kClearance;
            const glm::vec3 hi = glm::max(t.a, glm::max(t.b, t.c)) + kClearance;
            for (int x = cell(lo.x); x <= cell(hi.x); ++x)
                for (int z = cell(lo.z); z <= cell(hi.z); ++z) cells_[{x, z}].push_back(t);
        }
    }
    float distance(glm::vec3 p) const {
        const auto found = cells_.find({cell(p.x), cell(p.z)});
        float nearest = 1e9f;
        if (found == cells_.end()) return nearest;
        for (const Triangle& t : found->second) nearest = std::min(nearest, glm::distance(p, closest(t, p)));
        return nearest;
    }

private:
    static int cell(float v) { return static_cast<int>(std::floor(v / kCell)); }
    std::map<std::pair<int, int>, std::vector<Triangle>> cells_;
};

// Inside a horse: within its body and jockey, about 1.2 wide, 3 tall and 2.8 long, with the clearance.
bool insideAHorse(const engine::World& world, glm::vec3 eye) {
    for (const packages::HorseLocomotion* h : world.findObjectsOfType<packages::HorseLocomotion>()) {
        const engine::Transform& t = h->transform();
        const glm::vec3 d = eye - t.position();
        const glm::vec3 f = t.forward(), r = t.right();
        if (std::abs(glm::dot(d, r)) < 0.6f + kClearance && d.y > -kClearance && d.y < 3.0f + kClearance &&
            std::abs(glm::dot(d, f)) < 1.4f + kClearance)
            return true;
    }
    return false;
}

class EveryLayout : public ::testing::TestWithParam<int> {};

TEST_P(EveryLayout, TheCameraMeetsNoMeshThroughARaceAndItsEndOnAWinAndOnALoss) {
    const int level = GetParam();
    for (const bool win : {true, false}) {
        engine::LogCapture quiet;
        testing_support::TestWorld w(1, 1.0f / kFramesPerSecond);
        w->setBuildList(content::buildList(nullptr));
        w->settings().setInt("CurrentLevel0", level);
        w->settings().setInt("UnlockLevel0", level);
        w->loadSceneNow(content::kRaceScene);
        app::AutoPlayer player(1);
        w.frames(1, 1.0f / kFramesPerSecond);
        const packages::CoursePath* path = nullptr;
        for (const packages::CoursePath* p : w->findObjectsOfType<packages::CoursePath>())
            if (p->waypoints.size() >= 2) path = p;
        ASSERT_TRUE(path);
        const app::RaceLook look = app::raceLook();
        const app::CourseMeshes meshes =
            app::buildCourse(*path, look, look.courseStyle(path->object()), app::layoutSeed(*path), 1.0f);
        const Scenery solids(meshes.solids), ground(meshes.ground);
        const engine::Object* result =
            app::findAny(*w, win ? game::names::kGameWinCanvas : game::names::kGameLooseCanvas);
        const auto* brain = w->findObjectOfType<packages::CameraBrain>();
        int after = -1, failures = 0;
        for (int frame = 0; frame < kFramesPerSecond * 150 && after < kFramesPerSecond; ++frame) {
            if (win) player.beforeFrame(*w);
            w.frames(1, 1.0f / kFramesPerSecond);
            if (after >= 0 || app::isShown(*result)) ++after;
            const glm::vec3 eye = brain->transform().position();
            const float near = std::min(solids.distance(eye), ground.distance(eye));
            const bool inHorse = insideAHorse(*w, eye);
            if ((near < kClearance || inHorse) && failures++ < 3)
                ADD_FAILURE() << "level " << level + 1 << (win ? " win" : " loss") << " at " << w->time()
                              << " s: the camera is " << (inHorse ? "inside a horse" : "in the scenery")
                              << ", " << near << " from the nearest mesh, " << path->project(eye).lateral
                              << " beside the course at " << path->project(eye).distance << " of "
                              << path->length();
        }
        EXPECT_GE(after, kFramesPerSecond) << "level " << level + 1 << ": the race never reached its result";
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, EveryLayout, ::testing::Range(0, content::kLevels));

}  // namespace
