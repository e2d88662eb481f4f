// The race seen from above, drawn offscreen from a small course built with World::build: the view
// follows the camera's target with the running direction up, turns with the course, circles the orbit
// camera's centre, draws the rails, the gates as they swing and the minimap, and nothing without a course.
#include "app/window/view/race_view.hpp"

#include <gtest/gtest.h>

#include "engine/physics.hpp"
#include "game/scene_names.hpp"
#include "packages/animal_controller/HorseLocomotion.hpp"
#include "packages/camera_rig/FreeLookCamera.hpp"
#include "packages/orbit_camera/OrbitCamera.hpp"
#include "packages/race_positions/RacePositionTracker.hpp"
#include "tests/app/ui_scene.hpp"
#include "tests/support/test_world.hpp"

namespace {

using engine::Color;
using testing_support::pixelAt;

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

glm::ivec3 bytes(Color c) {
    auto b = [](float v) { return int(std::lround(v * 255)); };
    return {b(c.r), b(c.g), b(c.b)};
}

bool near(glm::ivec3 a, glm::ivec3 b) {
    return std::abs(a.r - b.r) <= 2 && std::abs(a.g - b.g) <= 2 && std::abs(a.b - b.b) <= 2;
}

// A course running 100 units north (+z), then turning right to run east; horse A (red, the player's)
// 20 units along, horse B (blue) 10 units ahead of it; rails 9 units each side of the first leg.
struct RaceViewTest : ::testing::Test {
    testing_support::TestWorld world;
    std::unique_ptr<app::Window> window = app::Window::open({.width = 960, .height = 540, .offscreen = true});
    app::UiPainter painter{window->renderer()};
    engine::Object* layout = nullptr;
    engine::Object* a = nullptr;
    engine::Object* b = nullptr;
    engine::Object* gates = nullptr;
    packages::OrbitCamera* orbit = nullptr;
    app::RaceLook look;

    void SetUp() override {
        world->build([&](engine::World& w) {
            layout = &w.createObject("Layout");
            layout->addComponent<packages::CoursePath>().waypoints = {{0, 0, 0}, {0, 0, 100}, {100, 0, 100}};
            engine::Object& walls = w.createObject("Walls", layout);
            for (float z = 0; z <= 96; z += 8)
                for (float side : {-1.0f, 1.0f}) {
                    engine::Object& post = w.createObject(side < 0 ? "Wall L" : "Wall R", &walls);
                    post.setTag(game::tag::kWall);
                    post.transform().setPosition({side * 9, 0, z});
                }
            engine::Object& finish = w.createObject("Finish", layout);
            finish.setTag(game::tag::kFinishCollider);
            finish.transform().setPosition({0, 1, 60});
            auto& box = finish.addComponent<engine::BoxCollider>();
            box.isTrigger = true;
            box.size = {16, 4, 2};

            a = &horse(w, "A", {0, 0, 20}, true);
            b = &horse(w, "B", {0, 0, 30}, false);
            w.createObject("FreeLook").addComponent<packages::FreeLookCamera>().follow = &a->transform();
            orbit = &w.createObject("Main Camera").addComponent<packages::OrbitCamera>();
            orbit->setRotationCentre(b->transform());
            orbit->setEnabled(false);
            gates = &w.createObject("Gates");
            w.createObject("Gate Left", gates);
            w.createObject("Gate Right", gates);
        });
        look.coat = [this](const engine::Object& o) { return &o == a ? kRed : kBlue; };
        look.gateDistance = 25;
        look.gates = [this](const engine::World&) { return gates; };
    }

    static engine::Object& horse(engine::World& w, const char* name, glm::vec3 at, bool player) {
        engine::Object& h = w.createObject(name);
        h.transform().setPosition(at);
        h.addComponent<packages::HorseLocomotion>();
        h.addComponent<packages::RacePositionTracker>().isPlayer = player;
        return h;
    }

    std::vector<uint8_t> draw(app::RaceView& view, bool* drew = nullptr) {
        window->clear();
        painter.useBox(window->pixelBox());
        const bool painted = view.paint(*world, painter);
        if (drew) *drew = painted;
        return window->readPixels();
    }
    glm::ivec3 at(const std::vector<uint8_t>& rgb, glm::vec2 reference) {
        return pixelAt(rgb, 960, window->toWindow(reference));
    }
    // A point on a horse's body clear of its rider: this far ahead of its middle, in world units.
    static constexpr float kBody = 0.8f;
};

TEST_F(RaceViewTest, FollowsTheTargetWithTheRunningDirectionUp) {
    app::RaceView view(look);
    const auto rgb = draw(view);
    const glm::vec2 anchor = app::RaceView::kFollowAnchor;
    const float s = app::RaceView::kFollowScale;
    EXPECT_TRUE(near(at(rgb, anchor - glm::vec2(0, kBody * s)), bytes(kRed)));
    // B, ten units further along, straight above.
    EXPECT_TRUE(near(at(rgb, anchor - glm::vec2(0, (10 + kBody) * s)), bytes(kBlue)));
    // The right rail nine units to the right of the horse, the left one to the left.
    EXPECT_TRUE(near(at(rgb, anchor + glm::vec2(9 * s, 0)), {240, 240, 230}));
    EXPECT_TRUE(near(at(rgb, anchor - glm::vec2(9 * s, 0)), {240, 240, 230}));
}

TEST_F(RaceViewTest, TurnsWithTheCourse) {
    // On the second leg, running east (and facing it, as their locomotion turns them): B ten units east
    // of A is still straight above it.
    for (auto [horse, x] : {std::pair{a, 50.0f}, std::pair{b, 60.0f}}) {
        horse->transform().setPosition({x, 0, 100});
        horse->transform().lookAt({x + 1, 0, 100});
    }
    app::RaceView view(look);
    const auto rgb = draw(view);
    const glm::vec2 anchor = app::RaceView::kFollowAnchor;
    const float s = app::RaceView::kFollowScale;
    EXPECT_TRUE(near(at(rgb, anchor - glm::vec2(0, kBody * s)), bytes(kRed)));
    EXPECT_TRUE(near(at(rgb, anchor - glm::vec2(0, (10 + kBody) * s)), bytes(kBlue)));
}

TEST_F(RaceViewTest, CirclesTheOrbitCamerasCentreAsTheCameraTurns) {
    orbit->setEnabled(true);
    app::RaceView view(look);
    const glm::vec2 anchor = app::RaceView::kOrbitAnchor;
    const float s = app::RaceView::kOrbitScale;
    // The camera south of B looks north: A, ten units south of B, lies straight below it.
    orbit->transform().setPosition({0, 3, 20});
    auto rgb = draw(view);
    EXPECT_TRUE(near(at(rgb, anchor - glm::vec2(0, kBody * s)), bytes(kBlue)));
    EXPECT_TRUE(near(at(rgb, anchor + glm::vec2(0, (10 - kBody) * s)), bytes(kRed)));
    // A quarter turn on, east of B looking west: north is to the right, so A lies to the left.
    orbit->transform().setPosition({10, 3, 30});
    rgb = draw(view);
    EXPECT_TRUE(near(at(rgb, anchor - glm::vec2((10 - kBody) * s, 0)), bytes(kRed)));
}

TEST_F(RaceViewTest, TheGatesSwingOpenByTheirPartsTurns) {
    app::RaceView view(look);
    const glm::vec2 anchor = app::RaceView::kFollowAnchor;
    const float s = app::RaceView::kFollowScale;
    // Three units left of the middle, five ahead of A: the left gate while it is shut.
    const glm::vec2 onLeftGate = anchor + glm::vec2(-3 * s, -5 * s);
    const glm::ivec3 shut = at(draw(view), onLeftGate);
    EXPECT_GT(shut.r, 180);
    EXPECT_LT(shut.g, 80);
    gates->child(0)->transform().setLocalEulerAngles({0, -85, 0});
    gates->child(1)->transform().setLocalEulerAngles({0, 85, 0});
    const auto open = draw(view);
    EXPECT_FALSE(at(open, onLeftGate).r > 180 && at(open, onLeftGate).g < 80) << "the middle is clear";
    // Swung forward about its hinge at the band's edge: four units ahead along its turned length.
    const glm::vec2 swungEnd = anchor + glm::vec2((-6 + 4 * std::sin(glm::radians(5.0f))) * s,
                                                  -(5 + 4 * std::cos(glm::radians(5.0f))) * s);
    const glm::ivec3 swung = at(open, swungEnd);
    EXPECT_GT(swung.r, 180);
    EXPECT_LT(swung.g, 80);
    // Gone once the gate object is hidden.
    gates->setActive(false);
    EXPECT_NE(at(draw(view), swungEnd), swung);
}

TEST_F(RaceViewTest, TheMinimapShowsEveryHorseOnTheWholeCourse) {
    app::RaceView view(look);
    const auto rgb = draw(view);
    const engine::Rect r = app::RaceView::kMinimapRect;
    int red = 0, blue = 0;
    for (float y = r.y; y < r.y + r.height; y += 2)
        for (float x = r.x; x < r.x + r.width; x += 2) {
            const glm::ivec3 p = at(rgb, {x, y});
            red += near(p, bytes(kRed));
            blue += near(p, bytes(kBlue));
        }
    EXPECT_GT(red, 0);
    EXPECT_GT(blue, 0);
    look.showMinimap = [](const engine::World&) { return false; };
    app::RaceView hidden(look);
    EXPECT_NE(at(draw(hidden), {r.x + 4, r.y + 4}), at(rgb, {r.x + 4, r.y + 4}));
}

TEST_F(RaceViewTest, DrawsNothingWithoutAnActiveCourse) {
    layout->setActive(false);
    app::RaceView view(look);
    bool drew = true;
    const auto rgb = draw(view, &drew);
    EXPECT_FALSE(drew);
    EXPECT_EQ(std::count(rgb.begin(), rgb.end(), 0), long(rgb.size()));
}

}  // namespace
