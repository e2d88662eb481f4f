// The simulated SDKs inside real frames: the pump runs their callbacks on the main thread during a frame,
// analytics events carry game time, and a full-screen ad stops the frames until it ends.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/world.hpp"
#include "sdk/SdkPump.hpp"
#include "sdk/frame_gate.hpp"
#include "sdk/interstitial_ad.hpp"
#include "sdk/services.hpp"
#include "tests/support/test_world.hpp"

namespace {

using testing_support::kFrame;
using testing_support::TestWorld;
using Journal = std::vector<std::string>;

// A scene user of network A, as the game's client is: it starts the network, asks for an interstitial
// once started, shows it once loaded, and does its work from the events on the main-thread queue only.
struct InterstitialUser : engine::Component {
    explicit InterstitialUser(sdk::Services& s, Journal& j) : services(s), journal(j) {}
    sdk::Services& services;
    Journal& journal;
    std::unique_ptr<sdk::InterstitialAd> ad;
    bool loaded = false;
    int updates = 0;

    void note(const std::string& what) {
        EXPECT_EQ(std::this_thread::get_id(), services.networkA().mainThread());
        journal.push_back(fmt::format("{}:{}", world().frameCount(), what));
    }
    // Brings an event's work to the main thread, as every handler must.
    std::function<void()> later(std::string what, std::function<void()> work = {}) {
        return [this, what, work] {
            services.networkA().runOnMainThread([this, what, work] {
                note(what);
                if (work) work();
            });
        };
    }
    void start() override {
        services.networkA().initialize([this](const sdk::InitStatus&) {
            later("started", [this] {
                ad = std::make_unique<sdk::InterstitialAd>(services.networkA(), "unit");
                ad->setHandlers({.loaded = later("loaded", [this] { loaded = true; }),
                                 .failedToLoad = [this](const sdk::LoadError&) { later("failed")(); },
                                 .opening = later("opening"),
                                 .closed = later("closed")});
                ad->load(sdk::AdRequest{});
            })();
        });
    }
    void update() override {
        ++updates;
        if (loaded && ad->show()) {
            loaded = false;
            note("shown");
        }
    }
};

struct SdkPumpTest : ::testing::Test {
    TestWorld w{5};
    sdk::Services services{5};
    Journal journal;
    InterstitialUser* user = nullptr;

    void build() {
        w->build([&](engine::World& world) {
            engine::Object& kept = world.createObject("sdk");
            world.keepAcrossLoads(kept);
            kept.addComponent<sdk::SdkPump>(services);
            user = &world.createObject("user").addComponent<InterstitialUser>(services, journal);
        });
    }
};

TEST_F(SdkPumpTest, CallbacksRunOnTheMainThreadDuringFrames) {
    services.profile().aLoad = 0.5;
    build();
    w.frames(31);
    // Started and asked in frame 1, loaded 0.5 s later; each event's work ran in the frame it came,
    // before the user's update of that frame (the pump was created first).
    EXPECT_EQ(journal, (Journal{"1:started", "31:loaded", "31:shown"}));
}

TEST_F(SdkPumpTest, AFullScreenAdStopsTheFramesUntilItEndsAndItsEventsComeAtTheNextFrame) {
    services.profile().aLoad = 0.5;
    services.profile().adSeconds = 2.0;
    build();
    int ticks = 0;
    while (journal.size() < 3 && ticks++ < 100) sdk::stepUnlessCovered(*w, services.screen(), kFrame);
    ASSERT_EQ(journal, (Journal{"1:started", "31:loaded", "31:shown"}));
    ASSERT_TRUE(services.screen().covering());
    const int updates = user->updates;
    const double time = w->time();
    for (int i = 0; i < 119; ++i) EXPECT_FALSE(sdk::stepUnlessCovered(*w, services.screen(), kFrame));
    EXPECT_TRUE(services.screen().covering());
    EXPECT_EQ(user->updates, updates);                                    // no per-frame calls
    EXPECT_EQ(w->time(), time);                                           // no game time
    EXPECT_FALSE(sdk::stepUnlessCovered(*w, services.screen(), kFrame));  // the 2 s are up
    EXPECT_FALSE(services.screen().covering());
    EXPECT_TRUE(sdk::stepUnlessCovered(*w, services.screen(), kFrame));
    EXPECT_EQ(user->updates, updates + 1);
    EXPECT_EQ(journal, (Journal{"1:started", "31:loaded", "31:shown", "32:opening", "32:closed"}));
}

TEST_F(SdkPumpTest, AnalyticsEventsCarryGameTime) {
    build();
    w->setTimeScale(0.5f);
    w.frames(60);
    services.analytics().logEvent("x");
    ASSERT_EQ(services.analytics().events().size(), 1u);
    EXPECT_NEAR(services.analytics().events()[0].time, 0.5, 1e-4);
}

// The same world seed gives the same events at the same frames, end to end.
Journal run(uint32_t seed) {
    TestWorld w(seed);
    sdk::Services services(seed);
    services.profile().aFill = 0.5;
    services.profile().aLoad = 0.1;
    Journal journal;
    std::unique_ptr<sdk::InterstitialAd> ad;
    w->build([&](engine::World& world) { world.createObject("sdk").addComponent<sdk::SdkPump>(services); });
    ad = std::make_unique<sdk::InterstitialAd>(services.networkA(), "unit");
    ad->setHandlers(
        {.loaded = [&] { journal.push_back(fmt::format("{}:loaded", w->frameCount())); },
         .failedToLoad =
             [&](const sdk::LoadError&) { journal.push_back(fmt::format("{}:failed", w->frameCount())); }});
    for (int i = 0; i < 40; ++i) {
        ad->load(sdk::AdRequest{});
        w.frames(7);
    }
    return journal;
}

TEST(SdkDeterminism, TheWorldsSeedDecidesTheFills) {
    const Journal first = run(5);
    EXPECT_EQ(first.size(), 40u);
    EXPECT_EQ(run(5), first);
    EXPECT_NE(run(6), first);
}

}  // namespace
