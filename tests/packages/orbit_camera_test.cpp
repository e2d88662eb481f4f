// The orbit camera circles its rotation centre while enabled, and a centre that moves carries it along.
#include <gtest/gtest.h>

#include "packages/orbit_camera/OrbitCamera.hpp"
#include "tests/support/test_world.hpp"

using packages::OrbitCamera;
using testing_support::TestWorld;

namespace {

TEST(OrbitCameraTest, TheFirstInstanceIsSharedAndCirclesItsCentreLookingAtIt) {
    TestWorld w;
    OrbitCamera* cam = nullptr;
    engine::Object* horse = nullptr;
    w->build([&](engine::World& world) {
        horse = &world.createObject("horse");
        horse->transform().setPosition({10, 0, 10});
        auto& o = world.createObject("orbit");
        o.transform().setPosition({10, 2, 0});  // 10 units south of the horse
        cam = &o.addComponent<OrbitCamera>();
        cam->speed = 90.0f;
        world.createObject("second orbit").addComponent<OrbitCamera>();
    });
    EXPECT_EQ(OrbitCamera::instance.get(), cam);
    OrbitCamera::instance->setRotationCentre(horse->transform());
    w.frames(60);  // 1 s: a quarter turn about the vertical axis
    const glm::vec3 p = cam->transform().position();
    EXPECT_NEAR(p.y, 2.0f, 1e-3f);
    EXPECT_NEAR(glm::distance(glm::vec2(p.x, p.z), glm::vec2(10, 10)), 10.0f, 1e-3f);
    EXPECT_NEAR(std::abs(p.x - 10.0f), 10.0f, 0.2f);  // now west or east of it
    const glm::vec3 toCentre = glm::normalize(horse->transform().position() - p);
    EXPECT_NEAR(glm::dot(cam->transform().forward(), toCentre), 1.0f, 1e-4f);

    // The horse walks on 30 units north: the camera keeps circling it at the same distance.
    for (int k = 0; k < 60; ++k) {
        horse->transform().setPosition(horse->transform().position() + glm::vec3(0, 0, 0.5f));
        w.frames(1);
        const glm::vec3 at = cam->transform().position(), c = horse->transform().position();
        ASSERT_NEAR(glm::distance(glm::vec2(at.x, at.z), glm::vec2(c.x, c.z)), 10.0f, 1e-3f) << "frame " << k;
    }

    cam->setEnabled(false);
    const glm::vec3 stopped = cam->transform().position();
    w.frames(30);
    EXPECT_EQ(cam->transform().position(), stopped);
}

}  // namespace
