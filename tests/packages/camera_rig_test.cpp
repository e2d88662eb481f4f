// The camera rig: the input mapper as the rig's input source, the free-look camera and the brain.
#include <gtest/gtest.h>

#include "packages/animal_controller/CameraInputMapper.hpp"
#include "packages/camera_rig/CameraBrain.hpp"
#include "packages/camera_rig/CameraRig.hpp"
#include "packages/camera_rig/FreeLookCamera.hpp"
#include "tests/support/test_world.hpp"

using namespace packages;
using testing_support::TestWorld;

namespace {

struct Rig : ::testing::Test {
    TestWorld w;
    CameraInputMapper* mapper = nullptr;
    FreeLookCamera* cam = nullptr;
    engine::Object* horse = nullptr;
    void SetUp() override {
        w->build([&](engine::World& world) {
            mapper = &world.createObject("InputMapper").addComponent<CameraInputMapper>();
            mapper->horizontalAxisName = "Horizontal Touch";
            horse = &world.createObject("horse");
            horse->transform().setPosition({0, 0, 20});
            cam = &world.createObject("cam").addComponent<FreeLookCamera>();
            cam->follow = &horse->transform();
            cam->lookAt = &horse->transform();
            cam->xAxis.inputAxisName = "Horizontal Touch";
            cam->xAxis.maxSpeed = 100.0f;
        });
    }
};

TEST_F(Rig, TheMapperRegistersAtCreationAndBecomesTheInputSourceBeforeTheFirstFrame) {
    EXPECT_EQ(CameraInputMapper::instance.get(), mapper);
    EXPECT_EQ(CameraRig::inputSource(), nullptr);
    EXPECT_EQ(CameraRig::inputSourceName(), "camera input source: none");
    w.frames(1);
    EXPECT_EQ(CameraRig::inputSource(), mapper);
    EXPECT_EQ(CameraRig::inputSourceName(), "camera input source: CameraInputMapper on \"InputMapper\"");
}

TEST_F(Rig, TheMapperAnswersItsHorizontalAxisAndZeroForEveryOther) {
    mapper->horizontal = -0.28f;
    EXPECT_FLOAT_EQ(mapper->getAxis("Horizontal Touch"), -0.28f);
    EXPECT_FLOAT_EQ(mapper->getAxis("Mouse X"), 0.0f);
    EXPECT_FLOAT_EQ(mapper->getAxis("Vertical Touch"), 0.0f);
}

TEST_F(Rig, TheCameraFollowsLooksAtAndTurnsWithTheInput) {
    w.frames(1);
    glm::vec3 p = cam->transform().position();
    EXPECT_NEAR(p.z, 20.0f - cam->radius, 1e-4f);  // behind the horse at heading 0
    EXPECT_NEAR(p.y, cam->height, 1e-4f);
    const glm::vec3 toHorse = glm::normalize(horse->transform().position() - p);
    EXPECT_NEAR(glm::dot(cam->transform().forward(), toHorse), 1.0f, 1e-4f);

    mapper->horizontal = -0.5f;
    w.frames(60);  // 1 s at half input, 100 degrees a second
    EXPECT_NEAR(cam->xAxis.value, -50.0f, 1.0f);
    p = cam->transform().position();
    EXPECT_NEAR(glm::distance(glm::vec2(p.x, p.z), glm::vec2(0, 20)), cam->radius, 1e-3f);

    w->destroy(mapper->object());
    w.frames(1);
    EXPECT_EQ(CameraRig::inputSource(), nullptr);
    const float held = cam->xAxis.value;
    w.frames(10);
    EXPECT_FLOAT_EQ(cam->xAxis.value, held);  // no source: every axis reads 0
}

TEST_F(Rig, TheBrainPutsTheRenderingCameraOnItsLiveCameraOnlyWhileEnabled) {
    CameraBrain* brain = nullptr;
    w->build([&](engine::World& world) {
        brain = &world.createObject("Main Camera").addComponent<CameraBrain>();
        brain->liveCamera = cam;
    });
    w.frames(2);
    EXPECT_EQ(brain->transform().position(), cam->transform().position());
    brain->setEnabled(false);
    horse->transform().setPosition({0, 0, 50});
    w.frames(2);
    EXPECT_NE(brain->transform().position(), cam->transform().position());
}

}  // namespace
