// A race scene from its creation through the circles, the countdown and the slider to the release, by a
// perfect tap, an early tap and no tap, with every horse running afterwards.
#include <gtest/gtest.h>

#include <optional>

#include "tests/game/race/race_scene_fixture.hpp"
#include "tests/support/case_names.hpp"

using namespace race_testing;
using testing_support::TestWorld;

namespace {

struct FlowCase {
    const char* name;
    std::optional<float> tapAt;  // none: the player never taps
    float playerDelay;
    bool late;
    friend void PrintTo(const FlowCase& c, std::ostream* os) { *os << c.name; }
};

class RaceStartFlow : public ::testing::TestWithParam<FlowCase> {};

TEST_P(RaceStartFlow, FromCreationToRunningHorses) {
    const FlowCase c = GetParam();
    TestWorld w;
    chooseRace(*w, 0, 2, 1);
    RaceScene scene = makeRaceScene(*w);
    w.frames(1);
    for (auto* horse : scene.horses()) ASSERT_FALSE(horse->running());

    scene.startRace->OnclickStart();
    w.seconds(4.0);
    for (const auto& circle : scene.circles) EXPECT_TRUE(circle->activeSelf());
    runCountdown(w, scene);
    ASSERT_TRUE(scene.raceButton->object().activeSelf());

    // Let the slider fill to where the player taps, or to the top.
    const float duration = scene.startRace->duration;
    if (c.tapAt) {
        w.seconds(*c.tapAt * duration - 0.1);
        tapAt(scene, *c.tapAt);
    } else {
        // Frame by frame, so that the release is seen in the frame it happens.
        for (int frame = 0; frame < 600 && !scene.startRace->startTimer; ++frame) w.frames(1);
        EXPECT_NEAR(scene.startRace->timer, 0.0f, 0.02f);
        EXPECT_FLOAT_EQ(scene.slider->value(), 1.0f);
    }
    ASSERT_TRUE(scene.startRace->startTimer);
    EXPECT_FLOAT_EQ(scene.starterOf(0)->delay, c.playerDelay);
    EXPECT_EQ(scene.startRace->late, c.late);

    // Everyone stands still until their starter fires, then runs up the course.
    const glm::vec3 playerMark = scene.playerHorse()->transform().position();
    w.seconds(c.playerDelay - 0.05);
    EXPECT_FALSE(scene.playerLocomotion()->running());
    EXPECT_EQ(scene.playerHorse()->transform().position(), playerMark);
    w.seconds(0.1);
    EXPECT_TRUE(scene.playerLocomotion()->running());
    w.seconds(2.0);
    for (auto* horse : scene.horses()) {
        EXPECT_TRUE(horse->running()) << horse->object().name();
        EXPECT_GT(horse->distance(), 10.0f) << horse->object().name();
    }
    EXPECT_GT(scene.playerHorse()->transform().position().z, playerMark.z + 10.0f);
    EXPECT_TRUE(scene.joystick->object().activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Starts, RaceStartFlow,
                         ::testing::Values(FlowCase{"perfect", 0.7f, 0.1f, false},
                                           FlowCase{"early", 0.3f, 1.0f, true},
                                           FlowCase{"none", std::nullopt, 1.2f, true}),
                         testing_support::CaseName());

TEST(RaceStartFlowPerfect, APerfectTapStartsThePlayerNoLaterThanAnyRival) {
    TestWorld w(7);
    RaceScene scene = makeRaceScene(*w);
    w.frames(1);
    runCountdown(w, scene);
    tapAt(scene, 0.7f);
    for (int k = 1; k < 5; ++k) EXPECT_GE(scene.starterOf(k)->delay, scene.starterOf(0)->delay);
    w.seconds(0.12);
    EXPECT_TRUE(scene.playerLocomotion()->running());
}

}  // namespace
