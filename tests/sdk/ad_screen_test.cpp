// The ad screen: what covers the game, how an ad ends, and the world's frames stopping under it.
#include "sdk/ad_screen.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/world.hpp"
#include "sdk/frame_gate.hpp"
#include "tests/support/test_world.hpp"

namespace {

using sdk::AdScreen;
using End = sdk::AdScreen::End;
using testing_support::kFrame;
using testing_support::TestWorld;

// Drives an ad screen by hand, with advance(), close() and finish() standing for time and the
// player. Ads opened while one is up wait in order, and each reports its end once through the
// callback that open() passes, which adds "unit:finished" or "unit:closed" to ends. The screen is
// built on the profile, so a test can change the profile later and the screen sees it. The last
// test joins the screen to a world through stepUnlessCovered().
struct AdScreenTest : ::testing::Test {
    sdk::AdProfile profile;
    AdScreen screen{profile};
    std::vector<std::string> ends;

    void open(const std::string& unit, sdk::Network network = sdk::Network::A,
              sdk::AdKind kind = sdk::AdKind::Interstitial) {
        // unit is captured by value because the callback runs after open() has returned.
        screen.open({network, kind, unit}, [this, unit](End how) {
            ends.push_back(unit + (how == End::Finished ? ":finished" : ":closed"));
        });
    }
};

TEST_F(AdScreenTest, AnAdEndsByItselfAfterAdSecondsOfFrames) {
    profile.adSeconds = 2.0;
    open("x");
    ASSERT_TRUE(screen.covering());
    // Two seconds are 120 frames of 1/60 s, so after 119 of them exactly one frame is left.
    for (int i = 0; i < 119; ++i) screen.advance(kFrame);
    EXPECT_TRUE(screen.covering());
    EXPECT_NEAR(screen.secondsLeft(), kFrame, 1e-6);
    screen.advance(kFrame);
    EXPECT_FALSE(screen.covering());
    EXPECT_EQ(ends, (std::vector<std::string>{"x:finished"}));
}

TEST_F(AdScreenTest, ThePlayerClosesOrWatchesToTheEnd) {
    open("a");
    open("b");  // waits behind the first
    EXPECT_EQ(screen.current()->unit, "a");
    EXPECT_EQ(screen.waiting(), 1u);
    screen.close();
    EXPECT_EQ(screen.current()->unit, "b");
    screen.finish();
    EXPECT_FALSE(screen.covering());
    screen.close();  // nothing on screen: nothing happens
    EXPECT_EQ(ends, (std::vector<std::string>{"a:closed", "b:finished"}));
    EXPECT_EQ(screen.opened(), 2u);
}

TEST_F(AdScreenTest, TimeLeftOverGoesToTheNextAdWhoseDurationIsReadAsItGoesUp) {
    profile.adSeconds = 1.0;
    open("a");
    open("b");
    profile.adSeconds = 3.0;  // b goes up after this
    // The first second ends a, whose duration was fixed when it went up. The remaining 0.5 s
    // counts against b's new 3 s and leaves 2.5.
    screen.advance(1.5);
    EXPECT_EQ(screen.current()->unit, "b");
    EXPECT_NEAR(screen.secondsLeft(), 2.5, 1e-9);
    profile.adSeconds = 0.0;
    open("c");
    screen.advance(2.5);  // ends b; c, with no time, ends with it
    EXPECT_FALSE(screen.covering());
    EXPECT_EQ(ends, (std::vector<std::string>{"a:finished", "b:finished", "c:finished"}));
}

TEST_F(AdScreenTest, VideosAreTheRewardedAdsAndNetworkBs) {
    EXPECT_FALSE((sdk::ScreenAd{sdk::Network::A, sdk::AdKind::Interstitial, ""}.isVideo()));
    EXPECT_FALSE((sdk::ScreenAd{sdk::Network::A, sdk::AdKind::BannerPage, ""}.isVideo()));
    EXPECT_TRUE((sdk::ScreenAd{sdk::Network::A, sdk::AdKind::Rewarded, ""}.isVideo()));
    EXPECT_TRUE((sdk::ScreenAd{sdk::Network::B, sdk::AdKind::Interstitial, ""}.isVideo()));
}

struct FrameCounter : engine::Component {
    int updates = 0;
    void update() override { ++updates; }
};

TEST_F(AdScreenTest, WhileAnAdCoversTheGameTheWorldGetsNoFramesAndNoTime) {
    TestWorld w;
    FrameCounter* counter = nullptr;
    w->build([&](engine::World& world) { counter = &world.createObject("c").addComponent<FrameCounter>(); });
    EXPECT_TRUE(sdk::stepUnlessCovered(*w, screen, kFrame));
    ASSERT_EQ(counter->updates, 1);
    const double time = w->time();

    profile.adSeconds = 1.0;
    open("x");
    int stepped = 0;
    // The sixtieth tick ends the ad yet still returns false: a tick goes either to the ad or to
    // the world, and the world resumes with the next call.
    for (int i = 0; i < 60; ++i) stepped += sdk::stepUnlessCovered(*w, screen, kFrame) ? 1 : 0;
    EXPECT_EQ(stepped, 0);
    EXPECT_EQ(counter->updates, 1);
    // Compared exactly, since the clock must not move at all under an ad.
    EXPECT_EQ(w->time(), time);
    EXPECT_FALSE(screen.covering());  // a second of ticks went to the ad, which ended

    EXPECT_TRUE(sdk::stepUnlessCovered(*w, screen, kFrame));
    EXPECT_EQ(counter->updates, 2);
    EXPECT_GT(w->time(), time);
}

}  // namespace
