// The camera rig: the input mapper as the rig's input source, the free-look camera and the brain.
#include <gtest/gtest.h>

#include <cmath>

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
    EXPECT_EQ(CameraRig::inputSource(*w), nullptr);
    EXPECT_EQ(CameraRig::inputSourceName(*w), "camera input source: none");
    w.frames(1);
    EXPECT_EQ(CameraRig::inputSource(*w), mapper);
    EXPECT_EQ(CameraRig::inputSourceName(*w), "camera input source: CameraInputMapper on \"InputMapper\"");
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
    EXPECT_EQ(CameraRig::inputSource(*w), nullptr);
    const float held = cam->xAxis.value;
    w.frames(10);
    EXPECT_FLOAT_EQ(cam->xAxis.value, held);  // no source: every axis reads 0
}

// A second world (another test's, the menu's turntable) keeps its own input source: neither world's
// camera reads the other's input, and a source that goes in one leaves the other's in place.
TEST_F(Rig, EachWorldKeepsItsOwnInputSource) {
    TestWorld other;
    CameraInputMapper* otherMapper = nullptr;
    other->build([&](engine::World& world) {
        otherMapper = &world.createObject("Other Mapper").addComponent<CameraInputMapper>();
        otherMapper->horizontalAxisName = "Horizontal Touch";
    });
    w.frames(1);
    EXPECT_EQ(CameraRig::inputSource(*other), nullptr);
    other.frames(1);
    EXPECT_EQ(CameraRig::inputSource(*w), mapper);
    EXPECT_EQ(CameraRig::inputSource(*other), otherMapper);
    otherMapper->horizontal = 1.0f;
    w.frames(30);
    EXPECT_FLOAT_EQ(cam->xAxis.value, 0.0f);
    other->destroy(otherMapper->object());
    other.frames(1);
    EXPECT_EQ(CameraRig::inputSource(*other), nullptr);
    EXPECT_EQ(CameraRig::inputSource(*w), mapper);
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

// Behind the target: the heading follows the target's facing, the input leans it within its limit and
// the lean eases back once the input stops; the axis value still takes its input and its writes.
float headingOfView(const FreeLookCamera& cam, const engine::Transform& target) {
    const glm::vec3 d = target.position() - cam.transform().position();
    return glm::degrees(std::atan2(d.x, d.z));
}

TEST_F(Rig, BehindTheTargetTheViewFollowsItsFacingAndTheInputLeansIt) {
    cam->binding = FreeLookCamera::Binding::BehindTarget;
    cam->leanLimit = 15.0f;
    cam->recentreSeconds = 1.0f;
    w.frames(1);
    for (float facing : {0.0f, 60.0f, -120.0f, 170.0f, -170.0f}) {
        horse->transform().setRotation(glm::angleAxis(glm::radians(facing), glm::vec3(0, 1, 0)));
        cam->xAxis.value = 3000.0f + facing;  // a position written into the axis turns nothing
        w.frames(1);
        EXPECT_NEAR(cam->heading(), facing, 1e-3f);
        EXPECT_NEAR(headingOfView(*cam, horse->transform()), facing, 1e-3f);
    }
    horse->transform().setRotation(glm::quat(1, 0, 0, 0));
    mapper->horizontal = -0.28f;
    w.frames(30);  // 0.5 s at 28 degrees a second: 14 degrees
    EXPECT_NEAR(cam->lean(), -14.0f, 0.5f);
    EXPECT_NEAR(cam->heading(), -14.0f, 0.5f);
    w.frames(60);
    EXPECT_FLOAT_EQ(cam->lean(), -15.0f);  // held at its limit
    mapper->horizontal = 0.0f;
    w.frames(30);  // half the recentring time: half the limit back
    EXPECT_NEAR(cam->lean(), -7.5f, 0.3f);
    w.frames(60);
    EXPECT_FLOAT_EQ(cam->lean(), 0.0f);
    EXPECT_NEAR(glm::distance(cam->transform().position(), horse->transform().position()),
                glm::length(glm::vec2(cam->radius, cam->height)), 1e-3f);
}

// Looking ahead: the view aims past the target along the heading, so the target sits lower in it.
TEST_F(Rig, WithALookAheadTheViewAimsPastTheTargetAlongItsHeading) {
    cam->binding = FreeLookCamera::Binding::BehindTarget;
    cam->lookAhead = 12.0f;
    for (float facing : {0.0f, 90.0f, -135.0f}) {
        const glm::quat turn = glm::angleAxis(glm::radians(facing), glm::vec3(0, 1, 0));
        horse->transform().setRotation(turn);
        w.frames(1);
        const glm::vec3 aim = horse->transform().position() + turn * glm::vec3(0, 0, 12.0f);
        const glm::vec3 toAim = glm::normalize(aim - cam->transform().position());
        EXPECT_NEAR(glm::dot(cam->transform().forward(), toAim), 1.0f, 1e-4f) << "facing " << facing;
    }
}

TEST_F(Rig, DampingEasesAfterTheTargetAlikeAtAnyFrameRate) {
    cam->binding = FreeLookCamera::Binding::BehindTarget;
    cam->followDamping = 0.2f;
    cam->headingDamping = 0.4f;
    w.frames(1);
    const glm::vec3 start = cam->transform().position();
    horse->transform().setPosition({10, 0, 20});
    horse->transform().setRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    w.frames(1);
    // One frame later the camera has moved only part of the way, the turn less than that.
    EXPECT_GT(glm::distance(cam->transform().position(), start), 0.1f);
    EXPECT_GT(cam->heading(), 1.0f);
    EXPECT_LT(cam->heading(), 10.0f);
    // After a damping time most of the gap is closed, and a second later all of it.
    w.seconds(0.4 - 1.0 / 60);
    EXPECT_NEAR(cam->heading(), 90.0f * (1.0f - std::exp(-1.0f)), 1.0f);
    w.seconds(4.0);
    EXPECT_NEAR(cam->heading(), 90.0f, 0.1f);

    // The same path at 30 frames a second as at 60.
    float at30 = 0, at60 = 0;
    for (float dt : {1.0f / 30, 1.0f / 60}) {
        horse->transform().setRotation(glm::quat(1, 0, 0, 0));
        w.seconds(3.0, dt);
        horse->transform().setRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
        w.seconds(0.3, dt);
        (dt > 0.02f ? at30 : at60) = cam->heading();
    }
    EXPECT_NEAR(at30, at60, 0.5f);
}

}  // namespace
