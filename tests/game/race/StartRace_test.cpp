// The start sequence: circles, countdown, the perfect-start slider, the tap's verdict and the release.
#include "game/race/StartRace.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/game/race/race_scene_fixture.hpp"
#include "tests/support/case_names.hpp"

using namespace race_testing;
using testing_support::TestWorld;

namespace {

// Drives the race start on a freshly built scene, from the countdown to the release of the horses.
// Most tests open the gates, let the countdown run out, then either tap at a chosen slider value
// or let the slider fill by itself. Both paths set the starters' delays, show a verdict and start
// the race clock, but the automatic one also swings the gates and hides the button. Later effects
// are checked by advancing game time from the release.
struct StartSequence : ::testing::Test {
    TestWorld w;
    RaceScene scene;
    game::StartRace* start = nullptr;
    void SetUp() override { make({}); }
    void make(const RaceSceneOptions& options) {
        scene = makeRaceScene(*w, options);
        start = scene.startRace.get();
        // The start sequence binds to the chosen horse during this frame, so tests may use the
        // camera, minimap and starters straight away.
        w.frames(1);
    }
    int shownCircles() const {
        int n = 0;
        for (const auto& c : scene.circles) n += c->activeSelf() ? 1 : 0;
        return n;
    }
    // False as soon as one part stands still, so a false result does not prove that all of them
    // do.
    bool gatesSwinging() const {
        for (const auto& part : scene.gateParts)
            if (!part->isPlaying()) return false;
        return true;
    }
};

TEST_F(StartSequence, BindsTheCameraAndMinimapToTheChosenHorse) {
    const PlayerModel& chosen = scene.lower[0];
    EXPECT_EQ(scene.freeLook->follow.get(), &chosen.cameraTarget->transform());
    EXPECT_EQ(scene.freeLook->lookAt.get(), &chosen.cameraTarget->transform());
    EXPECT_EQ(scene.minimap->target.get(), &chosen.rotator->transform());
    EXPECT_EQ(game::StartRace::instance.get(), start);
    EXPECT_FALSE(start->startTimer);
    EXPECT_EQ(start->timer, 0.0f);
}

TEST_F(StartSequence, CirclesLightAtOneTwoAndThreeSecondsThenStop) {
    start->OnclickStart();
    const int expected[] = {0, 1, 2, 3, 3};
    for (int second = 0; second < 5; ++second) {
        // Steps of 0.9 s and 0.1 s put the checks at 0, 1, 2, 3 and 4 s; the last one shows that
        // no further circle lights.
        if (second > 0) w.seconds(0.1);
        EXPECT_EQ(shownCircles(), expected[second]) << "just after " << second << " s";
        w.seconds(0.9);
    }
    EXPECT_FALSE(start->isInvoking(&game::StartRace::Enable_Circle));
    EXPECT_EQ(start->i, 3);
}

TEST_F(StartSequence, CountsDownThreeTwoOneWithAClipEachThenOffersTheSlider) {
    start->OpenGates();
    EXPECT_FALSE(scene.commentary->playOnAwake);
    const char* texts[] = {"3", "2", "1"};
    for (int n = 0; n < 3; ++n) {
        if (n > 0) w.seconds(1.0);
        EXPECT_EQ(scene.countdown->text, texts[n]);
        EXPECT_EQ(scene.commentary->clip, scene.countClips[n]);
        EXPECT_TRUE(scene.commentary->isPlaying());
        EXPECT_FALSE(scene.commentary->loop);
        EXPECT_FALSE(scene.raceButton->object().activeSelf());
    }
    // The third text lasts until 3 s after OpenGates; this goes 0.05 s past it.
    w.seconds(1.05);
    EXPECT_FALSE(scene.countdown->object().activeSelf());
    EXPECT_EQ(scene.countdown->text, "GO");
    EXPECT_TRUE(scene.raceButton->object().activeSelf());
    EXPECT_TRUE(start->isInvoking(&game::StartRace::start_Slider));
    // The slider has then been filling for about 1.05 s of 2 s, or 0.525, which the tolerance of
    // 0.05 allows for.
    w.seconds(1.0);  // half of the 2 s fill
    EXPECT_NEAR(scene.slider->value(), 0.5f, 0.05f);
}

// One tap and its expected outcome. The verdict is an index into the three verdict objects: 0 for
// a tap below the window, 1 inside it, 2 above it. The late flag is set on both sides of the
// window, so it is also true for a tap that came too early.
struct TapCase {
    float value;
    float playerDelay;
    int verdict;
    bool late;
    friend void PrintTo(const TapCase& c, std::ostream* os) { *os << "slider at " << c.value; }
};

// StartSequence already derives from the GoogleTest base class, so only the parameter interface is
// added; TestWithParam would bring in that base a second time.
class TapVerdicts : public StartSequence, public ::testing::WithParamInterface<TapCase> {};

TEST_P(TapVerdicts, TheSliderValueAtTheTapDecidesTheDelayAndTheVerdict) {
    const TapCase c = GetParam();
    runCountdown(w, scene);
    tapAt(scene, c.value);
    EXPECT_FLOAT_EQ(scene.starterOf(0)->delay, c.playerDelay);
    EXPECT_EQ(start->late, c.late);
    for (int v = 0; v < 3; ++v)
        EXPECT_EQ(scene.verdicts[static_cast<size_t>(v)]->activeSelf(), v == c.verdict);
    EXPECT_FALSE(scene.slider->object().activeSelf());
    EXPECT_FALSE(start->isInvoking(&game::StartRace::start_Slider));
    EXPECT_EQ(scene.commentary->clip, scene.commentaryClip);
    EXPECT_TRUE(scene.commentary->loop);
    EXPECT_TRUE(scene.commentary->isPlaying());
    EXPECT_TRUE(start->startTimer);
    EXPECT_TRUE(scene.gates->getComponent<packages::Animator>()->enabled());
    // The gate tweens, the start button and the gameplay sound belong to the automatic start.
    EXPECT_FALSE(gatesSwinging());
    EXPECT_TRUE(scene.raceButton->object().activeSelf());
    EXPECT_FALSE(scene.gameplay->activeSelf());
    // Verdicts stay up for no more than about 2 s after the tap.
    w.seconds(2.05);
    for (const auto& v : scene.verdicts) EXPECT_FALSE(v->activeSelf());
}

// The window includes both ends: 0.6 and 0.8 give the short 0.1 s delay, while 0.59 and 0.81 give
// 1 s. The highest tap is 0.99 because a full slider starts the race without one.
INSTANTIATE_TEST_SUITE_P(Window, TapVerdicts,
                         ::testing::Values(TapCase{0.6f, 0.1f, 1, false}, TapCase{0.8f, 0.1f, 1, false},
                                           TapCase{0.7f, 0.1f, 1, false}, TapCase{0.59f, 1.0f, 0, true},
                                           TapCase{0.0f, 1.0f, 0, true}, TapCase{0.81f, 1.0f, 2, true},
                                           TapCase{0.99f, 1.0f, 2, true}),
                         testing_support::CaseName());

TEST_F(StartSequence, WithoutATapTheFullSliderStartsTheRaceAfterOnePointTwoSeconds) {
    runCountdown(w, scene);
    w.seconds(1.9);
    EXPECT_FALSE(start->startTimer);
    // At 2.1 s the 2 s fill is complete. The player's delay is then 1.2 s, longer than the 1 s of
    // a badly timed tap.
    w.seconds(0.2);
    EXPECT_FLOAT_EQ(scene.slider->value(), 1.0f);
    EXPECT_TRUE(start->startTimer);
    EXPECT_FLOAT_EQ(scene.starterOf(0)->delay, 1.2f);
    EXPECT_TRUE(start->late);
    EXPECT_TRUE(scene.verdicts[2]->activeSelf());
    EXPECT_FALSE(scene.raceButton->object().activeSelf());
    EXPECT_FALSE(scene.slider->object().activeSelf());
    EXPECT_TRUE(gatesSwinging());
    EXPECT_EQ(start->i, 2);  // left at the number of gate parts
    EXPECT_TRUE(scene.gameplay->activeSelf());
    EXPECT_EQ(scene.commentary->clip, scene.commentaryClip);
    EXPECT_TRUE(scene.commentary->loop);
}

TEST(StartSequenceDuration, AZeroDurationFillsTheSliderAtOnce) {
    TestWorld w;
    RaceScene scene = makeRaceScene(*w, {.sliderDuration = 0.0f});
    w.frames(1);
    runCountdown(w, scene);
    // The race is already running when the countdown helper returns, with no time given to the
    // slider.
    EXPECT_TRUE(scene.startRace->startTimer);
    EXPECT_FLOAT_EQ(scene.starterOf(0)->delay, 1.2f);
}

TEST(StartSequenceRivals, RivalsWaitAShortRandomDelayAndTheLastOneLonger) {
    // One world at a time: the race's shared instances belong to the scene being checked.
    float lowest = 1.0f, highest = 0.0f;
    for (uint32_t seed = 1; seed <= 25; ++seed) {
        TestWorld seeded(seed);
        RaceScene s = makeRaceScene(*seeded);
        seeded.frames(1);
        // Called directly, without countdown or slider, because the rivals' delays are drawn here
        // and do not need either.
        s.startRace->start_Game(0.1f);
        for (int k = 1; k <= 3; ++k) {
            EXPECT_GE(s.starterOf(k)->delay, 0.1f) << "seed " << seed << " rival " << k;
            EXPECT_LE(s.starterOf(k)->delay, 0.5f) << "seed " << seed << " rival " << k;
        }
        EXPECT_GE(s.starterOf(4)->delay, 0.4f) << "seed " << seed;
        EXPECT_LE(s.starterOf(4)->delay, 0.8f) << "seed " << seed;
        // The starting values of 1 and 0 lie outside the range of 0.1 to 0.5, so the first draw
        // replaces both. A fixed delay would leave lowest equal to highest and fail the final
        // check.
        lowest = std::min(lowest, s.starterOf(1)->delay);
        highest = std::max(highest, s.starterOf(1)->delay);
    }
    EXPECT_LT(lowest + 0.1f, highest) << "the delays are drawn, not fixed";
}

TEST_F(StartSequence, TheRaceClockRunsFromTheReleaseInGameTimeOnly) {
    runCountdown(w, scene);
    EXPECT_EQ(start->timer, 0.0f);
    tapAt(scene, 0.7f);
    w.seconds(1.0);
    const float afterOne = start->timer;
    EXPECT_NEAR(afterOne, 1.0f, 0.02f);
    w->setTimeScale(0.0f);
    w.frames(120);
    // Exact equality is intended: with the time scale at 0 the clock must gain nothing at all, not
    // merely very little.
    EXPECT_EQ(start->timer, afterOne);
    w->setTimeScale(1.0f);
    w.seconds(0.5);
    EXPECT_NEAR(start->timer, 1.5f, 0.02f);
}

TEST_F(StartSequence, AfterTheReleaseTheJoystickEffectsGatesAndFinishLineFollowTheirTimes) {
    runCountdown(w, scene);
    tapAt(scene, 0.7f);
    EXPECT_TRUE(scene.startRace->sprintButton->activeSelf());
    EXPECT_TRUE(scene.positionDisplay->activeSelf());
    EXPECT_TRUE(scene.startingEffects->activeSelf());
    EXPECT_FALSE(scene.statements->activeSelf());
    EXPECT_FALSE(scene.statementTexts[0]->object().activeSelf());
    // The checks fall at 0.95, 1.05, 1.55, 4.9 and 5.05 s after the release. They bracket the
    // joystick at 1 s and the gates and finish line at 5 s, and show the effects gone by 1.55 s.
    w.seconds(0.95);
    EXPECT_FALSE(scene.joystick->object().activeSelf());
    w.seconds(0.1);
    EXPECT_TRUE(scene.joystick->object().activeSelf());
    w.seconds(0.5);
    EXPECT_FALSE(scene.startingEffects->activeSelf());
    w.seconds(3.35);  // 4.9 s after the release
    EXPECT_FALSE(scene.finishLine->activeSelf());
    EXPECT_TRUE(scene.gates->activeSelf());
    w.seconds(0.15);
    EXPECT_TRUE(scene.finishLine->activeSelf());
    EXPECT_FALSE(scene.gates->activeSelf());
}

TEST_F(StartSequence, ASecondTapRepeatsTheReleaseButTheHorsesAreAlreadyOff) {
    runCountdown(w, scene);
    tapAt(scene, 0.7f);
    // Long enough for the first verdict to disappear, so seeing it again below can only come from
    // the second tap.
    w.seconds(2.5);
    EXPECT_EQ(scene.starterOf(0)->raisedCount(), 1);
    EXPECT_FALSE(scene.verdicts[1]->activeSelf());
    const float progress = scene.playerLocomotion()->distance();
    tapAt(scene, 0.7f);
    EXPECT_TRUE(scene.verdicts[1]->activeSelf());
    EXPECT_TRUE(scene.startingEffects->activeSelf());
    EXPECT_FLOAT_EQ(scene.commentary->playbackTime(), 0.0f);  // restarted
    w.seconds(2);
    // The count stays at 1 after a further 2 s, which is longer than any delay the second release
    // could set, so a repeated start would have shown by now.
    for (int k = 0; k < 5; ++k) EXPECT_EQ(scene.starterOf(k)->raisedCount(), 1) << "starter " << k;
    EXPECT_GT(scene.playerLocomotion()->distance(), progress);
}

TEST_F(StartSequence, FillSliderAddsATenthEveryTenthOfASecond) {
    scene.slider->setValue(0.0f);
    start->startSequence(start->FillSlider());
    // Between the fifth and sixth steps. The first tenth is added after 0.1 s; adding it at once
    // would give 0.6 here.
    w.seconds(0.55);
    EXPECT_NEAR(scene.slider->value(), 0.5f, 1e-4f);
}

TEST_F(StartSequence, RestartLoadsSceneZero) {
    // The builders are empty because only the index of the loaded scene matters.
    w->setBuildList({{"consent", {}}, {"menu", {}}, {"race", {}}});
    start->Restart();
    w.frames(1);
    EXPECT_EQ(w->activeSceneIndex(), 0);
    // The shared instance must read as empty once the race scene is gone, so that later code does
    // not reach a destroyed object.
    EXPECT_FALSE(game::StartRace::instance);
}

}  // namespace
