// The consent scene: the question asked once, the 5 s waits, and the menu loaded in the background with
// a progress bar and percentage.
#include "game/menus/privacyPolicy.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/log.hpp"
#include "tests/game/menus/menu_scene_fixture.hpp"
#include "tests/support/ad_request_log.hpp"
#include "tests/support/test_world.hpp"

using namespace menus_testing;
using testing_support::TestWorld;

namespace {

// Plays the consent scene in a simulated world and checks what is on screen at given times. A test
// seeds the stored answer and the build list, presses a button by calling the policy object
// directly, then steps frames until the scene at index 1 has taken over. The store belongs to the
// world, so a scene built later in the same test finds what an earlier one wrote. The panels and
// bar reached through scene belong to the consent scene and should not be read once the menu has
// replaced it.
struct Consent : ::testing::Test {
    TestWorld w;
    AdsGate gate{true};
    ConsentScene scene;

    // A privacy of 0 writes nothing, so the key is absent, as on a first launch, rather than
    // stored as 0; the hasKey check further down depends on that.
    void launch(int privacy, int menuParts = 4) {
        placeholderBuildList(*w, menuParts);
        if (privacy) w->settings().setInt("privacy", privacy);
        scene = buildConsentScene(*w);
        w.frames(1);
    }
    // The name lookup comes first so that policy is not dereferenced once its object has left the
    // world.
    bool loadStarted() { return w->find("privacyPolicy") && scene.policy->loadingOperation != nullptr; }
    bool inMenu() { return w->activeSceneIndex() == 1 && w->find("menu scene") != nullptr; }
    // Seconds of frames until the menu scene has replaced the consent scene (at most `limit`).
    double secondsUntilMenu(double limit) {
        // Time advances in whole frames, so the result can overshoot by part of a frame. Running
        // into the limit is not reported here; callers notice it because their upper bounds lie
        // well below 20 s.
        const double start = w->time();
        while (!inMenu() && w->time() - start < limit) w.frames(1);
        return w->time() - start;
    }
};

TEST_F(Consent, ANewPlayerIsAskedAfterFiveSecondsAndTheQuestionStays) {
    launch(0);
    EXPECT_TRUE(scene.loadingPanel->activeSelf());
    EXPECT_EQ(w->app().sleepTimeout(), -1);
    EXPECT_EQ(testing_support::adRequests(*scene.ads), (std::vector<std::string>{"ShowBanner"}));
    // With the frame already run by launch this is about 4.92 s, just short of the wait; the next
    // 0.2 s crosses it.
    w.seconds(4.9);
    EXPECT_FALSE(scene.privacyPanel->activeSelf());
    w.seconds(0.2);
    EXPECT_TRUE(scene.privacyPanel->activeSelf());
    EXPECT_FALSE(scene.loadingPanel->activeSelf());
    w.seconds(30);
    EXPECT_TRUE(scene.privacyPanel->activeSelf());
    EXPECT_FALSE(loadStarted());
}

TEST_F(Consent, AgreeingRecordsConsentAndLoadsTheMenuFiveSecondsLater) {
    launch(0);
    w.seconds(5.1);
    scene.policy->OnAgreeButton();
    EXPECT_EQ(w->settings().getInt("privacy"), 1);
    EXPECT_TRUE(scene.loadingPanel->activeSelf());
    const double waited = secondsUntilMenu(20.0);
    EXPECT_GE(waited, 5.0);
    EXPECT_LT(waited, 5.15);  // five seconds, then four parts of a frame each and the switch
    EXPECT_NE(w->find("AdsManager"), nullptr);
}

TEST_F(Consent, ClosingWithoutAgreeingLoadsTooButAsksAgainNextLaunch) {
    launch(0);
    w.seconds(5.1);
    scene.policy->OnCloseButton();
    const double waited = secondsUntilMenu(20.0);
    EXPECT_GE(waited, 5.0);
    EXPECT_LT(waited, 5.15);
    EXPECT_FALSE(w->settings().hasKey("privacy"));

    ConsentScene again = buildConsentScene(*w);  // the consent scene of the next launch, same store
    w.seconds(5.2);
    EXPECT_TRUE(again.privacyPanel->activeSelf());
}

TEST_F(Consent, AReturningPlayerWaitsFiveSecondsTwiceAndIsNotAsked) {
    launch(1);
    w.seconds(5.1);
    EXPECT_FALSE(scene.privacyPanel->activeSelf());
    EXPECT_TRUE(scene.loadingPanel->activeSelf());
    EXPECT_FALSE(loadStarted());
    // The 5.1 s already spent are added back so that both waits are judged together: 10 s, then a
    // handful of frames for loading and switching.
    const double waited = 5.1 + secondsUntilMenu(20.0);
    EXPECT_GE(waited, 10.0);
    EXPECT_LT(waited, 10.25);
}

TEST_F(Consent, FurtherPressesWhileTheLoadRunsStartNoFurtherLoad) {
    launch(0, 240);  // four seconds of building, a part a frame
    w.seconds(5.1);
    scene.policy->OnCloseButton();
    // The three presses come 0, 1 and 2 s into this stretch, so their waits end at 5, 6 and 7 s.
    // The loop below begins at 5.1 s and therefore sees the second and third attempts arrive while
    // the first load, due to end near 9 s, is still running.
    w.seconds(1.0);
    scene.policy->OnCloseButton();
    w.seconds(1.0);
    scene.policy->OnAgreeButton();
    w.seconds(3.1);  // the first press's load has just started
    ASSERT_TRUE(loadStarted());
    const auto first = scene.policy->loadingOperation;
    engine::LogCapture log;
    std::vector<float> fills;
    const double start = w->time();
    while (!inMenu() && w->time() - start < 10.0) {
        w.frames(1);
        // Sampled before the switch only, since the bar goes with the consent scene. A load that
        // began again would drop the fill and break the sorted order.
        if (!inMenu()) fills.push_back(scene.bar->fillAmount);
    }
    EXPECT_LT(w->time() - start, 4.2);  // a restarted load would have ended two seconds later
    EXPECT_TRUE(std::is_sorted(fills.begin(), fills.end()));
    int ignored = 0;
    for (const auto& line : log.lines()) ignored += line.find("further load ignored") != std::string::npos;
    EXPECT_EQ(ignored, 2);
    EXPECT_EQ(w->settings().getInt("privacy"), 1);
}

TEST_F(Consent, TheBarAndPercentageShowTheLoadersRealProgress) {
    launch(1);
    while (!loadStarted()) w.frames(1);
    engine::LogCapture log;
    std::vector<std::string> percents;
    std::vector<float> fills;
    for (int i = 0; i < 4; ++i) {
        w.frames(1);
        percents.push_back(scene.percent->text);
        fills.push_back(scene.bar->fillAmount);
    }
    EXPECT_EQ(percents, (std::vector<std::string>{"25%", "50%", "75%", "100%"}));
    const float expected[] = {0.25f, 0.5f, 0.75f, 1.0f};
    for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(fills[i], expected[i], 1e-6f);
    EXPECT_TRUE(log.contains("percentage value50%"));
    EXPECT_TRUE(log.contains("progess value"));
    w.frames(1);
    EXPECT_TRUE(inMenu());
}

TEST_F(Consent, ThePercentageRoundsHalvesToTheEvenNumber) {
    // 12.5 goes to 12 and 37.5 to 38, both even; rounding halves up would give 13, and 63 for
    // 62.5.
    const std::pair<float, const char*> cases[] = {{0.0f, "0%"},    {0.125f, "12%"}, {0.135f, "14%"},
                                                   {0.375f, "38%"}, {0.625f, "62%"}, {1.0f, "100%"}};
    for (const auto& [fill, text] : cases) EXPECT_EQ(game::privacyPolicy::percentText(fill), text) << fill;
    // A loader value of 0.9 already counts as full: 0.45 / 0.9 = 0.5, while 1.0 / 0.9 would pass 1
    // and is held there.
    EXPECT_FLOAT_EQ(game::privacyPolicy::fillFor(0.45f), 0.5f);
    EXPECT_EQ(game::privacyPolicy::percentText(game::privacyPolicy::fillFor(0.45f)), "50%");
    EXPECT_EQ(game::privacyPolicy::fillFor(0.9f), 1.0f);
    EXPECT_EQ(game::privacyPolicy::fillFor(1.0f), 1.0f);
}

TEST_F(Consent, WithoutTheGateNoBannerIsAskedFor) {
    AdsGate closed{false};
    launch(1);
    EXPECT_TRUE(testing_support::adRequests(*scene.ads).empty());
}

TEST_F(Consent, AnUnknownMenuSceneIsReportedOnceAndNothingLoads) {
    placeholderBuildList(*w);
    w->settings().setInt("privacy", 1);
    scene = buildConsentScene(*w);
    // Changed before the first frame runs, so both waits pass normally and the failure comes when
    // the load is attempted.
    scene.policy->sceneToLoad = "no such scene";
    engine::LogCapture log;
    w.seconds(10.2);
    scene.policy->OnCloseButton();
    // Long enough for the wait after the press to end, so a second attempt has had its chance to
    // log again.
    w.seconds(5.2);
    int reported = 0;
    for (const auto& line : log.lines()) reported += line.find("no such scene") != std::string::npos;
    EXPECT_EQ(reported, 1);
    EXPECT_FALSE(scene.policy->isProgressRun);
    EXPECT_NE(w->find("privacyPolicy"), nullptr);
}

}  // namespace
