// Network A: events raised on its worker thread, handed over at frame boundaries, and the main-thread
// queue; loads, fills and load times; the interstitial, the rewarded ad and the banner.
#include "sdk/network_a.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/log.hpp"
#include "sdk/banner_view.hpp"
#include "sdk/interstitial_ad.hpp"
#include "sdk/rewarded_ad.hpp"
#include "tests/support/platform.hpp"
#include "tests/support/test_world.hpp"

namespace {

using testing_support::kFrame;
using Journal = std::vector<std::string>;

// A network with its profile and screen, and frames numbered from 1 at 1/60 s each. Handlers write
// "frame:event" into the journal from the worker thread; the test reads it after the frame, which the
// hand-over makes safe (the thread sanitizer checks it).
struct NetworkATest : ::testing::Test {
    // The order of these members matters: the network is built from the profile and the screen,
    // and as the last of the three it is destroyed before them.
    sdk::AdProfile profile;
    sdk::AdScreen screen{profile};
    // Held by pointer so that a test can replace it and start again from time zero. The last
    // argument is the seed for the fill draws.
    std::unique_ptr<sdk::NetworkA> network = std::make_unique<sdk::NetworkA>(profile, screen, 7);
    int frame = 0;
    double now = 0;
    Journal journal;
    std::vector<std::thread::id> handlerThreads;

    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            // Counted up before the network's frame runs, so a handler raised in that frame writes
            // this frame's number.
            ++frame;
            now += kFrame;
            network->frame(now);
        }
    }
    // The player's end of the ad on screen: watched to the end, or closed.
    void endAd(sdk::AdScreen::End how) {
        // Ending the ad raises no handler here. The events it causes reach the journal at the next
        // network frame, so tests follow this with frames(1).
        if (how == sdk::AdScreen::End::Finished)
            screen.finish();
        else
            screen.close();
    }
    // Returns a handler that writes its line when the event arrives: frame is read then, not when
    // note() is called. what is copied into it because the handler outlives this call.
    std::function<void()> note(std::string what) {
        return [this, what] {
            handlerThreads.push_back(std::this_thread::get_id());
            journal.push_back(fmt::format("{}:{}", frame, what));
        };
    }
    sdk::AdHandlers interstitialHandlers() {
        // The failure handler makes its note only when the error arrives, since the text depends
        // on it, and so calls the result of note() on the spot.
        return {.loaded = note("loaded"),
                .failedToLoad = [this](const sdk::LoadError& e) { note("failed " + e.toString())(); },
                .opening = note("opening"),
                .closed = note("closed")};
    }
    sdk::AdHandlers rewardedHandlers() {
        sdk::AdHandlers h = interstitialHandlers();
        h.failedToShow = [this](const sdk::AdError& e) { note("failed to show " + e.message)(); };
        h.earnedReward = [this](const sdk::Reward& r) {
            note(fmt::format("reward {} {}", r.amount, r.type))();
        };
        return h;
    }
    // Writes the bare message where the interstitial's handler writes toString(), so the same
    // failure reads "failed No fill." here and "failed code 3: No fill." there.
    sdk::AdHandlers bannerHandlers() {
        return {.loaded = note("loaded"),
                .failedToLoad = [this](const sdk::LoadError& e) { note("failed " + e.message)(); },
                .opening = note("opening"),
                .closed = note("closed")};
    }
    static sdk::AdRequest standard() {
        return sdk::AdRequest::Builder().addExtra("color_bg", "9B30FF").build();
    }
};

TEST_F(NetworkATest, StartUpAndEventsComeOnTheWorkerAndTheQueueRunsOnTheMainThread) {
    const auto main = std::this_thread::get_id();
    std::thread::id startThread, queueThread;
    int queuedAt = 0;
    network->initialize([&](const sdk::InitStatus& status) {
        startThread = std::this_thread::get_id();
        EXPECT_TRUE(status.ready);
        // Queued from inside the start-up event. The frame finishes raising its events before it
        // runs the queue, so this action still runs in frame 1 and not in frame 2.
        network->runOnMainThread([&] {
            queueThread = std::this_thread::get_id();
            queuedAt = frame;
        });
    });
    // initialize() only asks for the start-up; the callback and the ready state come with the
    // first frame.
    EXPECT_FALSE(network->isInitialized());
    frames(1);
    EXPECT_TRUE(network->isInitialized());
    // The browser build has no worker: there the events come on the main thread.
    const auto eventThread = sdk::NetworkA::kRaisesOnWorker ? network->workerThread() : main;
    EXPECT_EQ(startThread, eventThread);
    if (sdk::NetworkA::kRaisesOnWorker) {
        EXPECT_NE(startThread, main);
    }
    EXPECT_EQ(queueThread, main);
    EXPECT_EQ(network->mainThread(), main);
    EXPECT_EQ(queuedAt, 1);  // handed over before the frame's queue ran

    sdk::InterstitialAd ad(*network, "unit");
    ad.setHandlers(interstitialHandlers());
    ad.load(standard());
    frames(60);
    // The load was asked for after frame 1 and takes the default one second, 60 frames, so it
    // arrives at frame 61.
    ASSERT_EQ(journal, (Journal{"61:loaded"}));
    EXPECT_EQ(handlerThreads, (std::vector<std::thread::id>{eventThread}));
}

TEST_F(NetworkATest, TheWorkerIsWokenOnlyInFramesWithAnEventDue) {
    SKIP_WITHOUT_OS("start threads");  // without a worker the events are raised on the main thread
    network->initialize([](const sdk::InitStatus&) {});
    sdk::InterstitialAd ad(*network, "unit");
    ad.setHandlers(interstitialHandlers());
    ad.load(standard());  // due after a second of frames
    int queued = 0;
    network->runOnMainThread([&] { ++queued; });  // the queue alone needs no round
    frames(120);
    EXPECT_EQ(journal, (Journal{"60:loaded"}));
    EXPECT_EQ(queued, 1);
    // 120 frames ran but only two had an event due. Waking the worker every frame would count 120
    // rounds here.
    EXPECT_EQ(network->workerRounds(), 2u);  // the start-up at frame 1, the load at frame 60
}

TEST_F(NetworkATest, AnActionQueuedWhileTheQueueRunsWaitsForTheNextFrame) {
    SKIP_WITHOUT_OS("start threads");
    Journal order;
    network->runOnMainThread([&] {
        order.push_back(fmt::format("first@{}", frame));
        network->runOnMainThread([&] { order.push_back(fmt::format("second@{}", frame)); });
    });
    // Queued from another thread between frames, it still runs on the main thread at the next one.
    std::thread other(
        [&] { network->runOnMainThread([&] { order.push_back(fmt::format("other@{}", frame)); }); });
    // Joined before any frame runs, so the other thread's action is surely in the queue for frame
    // 1, behind the first one.
    other.join();
    frames(2);
    EXPECT_EQ(order, (Journal{"first@1", "other@1", "second@2"}));
}

TEST_F(NetworkATest, AHandlerMayCallTheNetworkAndWhatItAsksForWaitsForTheNextFrame) {
    // Zero seconds still means the next frame, never inside load() itself.
    profile.aLoad = 0.0;
    sdk::InterstitialAd ad(*network, "unit");
    int loads = 0;
    ad.setHandlers({.loaded = [&] {
        journal.push_back(fmt::format("{}:loaded", frame));
        // Each load asked for in a handler is answered one frame later. If it were answered in the
        // same frame, all three lines would read "1:loaded". The count stops the chain, so the
        // fourth frame adds nothing.
        if (++loads < 3) ad.load(standard());  // on the worker, without the queue
    }});
    ad.load(standard());
    frames(4);
    EXPECT_EQ(journal, (Journal{"1:loaded", "2:loaded", "3:loaded"}));
}

TEST_F(NetworkATest, ALoadTakesTheProfilesSecondsOfFrames) {
    const struct {
        double seconds;
        int frame;
    } cases[] = {{0.0, 1}, {0.5, 30}, {1.0, 60}, {2.5, 150}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        profile.aLoad = c.seconds;
        // A new network goes with the reset of frame and now, so that its time starts from zero
        // again for each case.
        network = std::make_unique<sdk::NetworkA>(profile, screen, 7);
        frame = 0;
        now = 0;
        journal.clear();
        // Local to the loop body, so the ad is gone before the next turn replaces the network it
        // was built on.
        sdk::InterstitialAd ad(*network, "unit");
        ad.setHandlers(interstitialHandlers());
        ad.load(standard());
        // Stops one frame short, so the checks on both sides of the next frame pin the load to
        // exactly that frame.
        frames(c.frame - 1);
        EXPECT_FALSE(ad.isLoaded());
        frames(1);
        EXPECT_TRUE(ad.isLoaded());
        EXPECT_EQ(journal, (Journal{fmt::format("{}:loaded", c.frame)}));
    }
}

TEST_F(NetworkATest, NoFillFailsEveryLoadWithItsMessageAndFullFillLoadsEveryOne) {
    profile.aFill = 0.0;
    sdk::InterstitialAd ad(*network, "unit");
    ad.setHandlers(interstitialHandlers());
    for (int i = 0; i < 3; ++i) {
        ad.load(standard());
        frames(60);
    }
    EXPECT_EQ(journal, (Journal{"60:failed code 3: No fill.", "120:failed code 3: No fill.",
                                "180:failed code 3: No fill."}));
    EXPECT_FALSE(ad.isLoaded());

    // Changed on the network already in use: the share is not fixed when the network is built.
    profile.aFill = 1.0;
    journal.clear();
    for (int i = 0; i < 3; ++i) {
        ad.load(standard());
        frames(60);
    }
    // The frame count carries on from 180, so the first of these loads arrives at 180 + 60 = 240.
    EXPECT_EQ(journal, (Journal{"240:loaded", "300:loaded", "360:loaded"}));
}

// A run of loads, shows and closes with half the loads filling; its journal of events by frame.
Journal scenario(uint32_t seed) {
    // Everything is local to the call, so two runs have only the seed in common and equal journals
    // cannot come from shared state.
    sdk::AdProfile profile;
    profile.aFill = 0.5;
    profile.aLoad = 0.3;
    sdk::AdScreen screen(profile);
    sdk::NetworkA network(profile, screen, seed);
    Journal journal;
    // Declared outside the loop because the handlers hold a reference to it and read it as they
    // run.
    int frame = 0;
    auto note = [&](std::string what) {
        return [&journal, &frame, what] { journal.push_back(fmt::format("{}:{}", frame, what)); };
    };
    sdk::InterstitialAd interstitial(network, "i");
    sdk::RewardedAd rewarded(network, "r");
    interstitial.setHandlers({.loaded = note("i loaded"),
                              .failedToLoad = [&](const sdk::LoadError&) { note("i failed")(); },
                              .opening = note("i opening"),
                              .closed = note("i closed")});
    rewarded.setHandlers({.loaded = note("r loaded"),
                          .failedToLoad = [&](const sdk::LoadError&) { note("r failed")(); },
                          .opening = note("r opening"),
                          .failedToShow = [&](const sdk::AdError&) { note("r not shown")(); },
                          .earnedReward = [&](const sdk::Reward&) { note("r reward")(); },
                          .closed = note("r closed")});
    network.initialize([&](const sdk::InitStatus&) { note("started")(); });
    double now = 0;
    for (frame = 1; frame <= 600; ++frame) {
        // Loads go out at frames 1, 41, 81 and so on. They take 0.3 s, about 18 frames, so each is
        // answered before the shows at frames 30, 70, 110 and so on.
        if (frame % 40 == 1) {
            interstitial.load(sdk::AdRequest{});
            rewarded.load(sdk::AdRequest{});
        }
        if (frame % 40 == 30) {
            interstitial.show();
            rewarded.show();
            // finish() ends the ad that is up and close() the one that may wait behind it; with
            // nothing on screen, either does nothing. This leaves the screen free for the next
            // round.
            screen.finish();
            screen.close();
        }
        now += kFrame;
        network.frame(now);
    }
    return journal;
}

TEST(NetworkADeterminism, TheSameSeedGivesTheSameEventsAtTheSameFrames) {
    const Journal first = scenario(42);
    EXPECT_EQ(scenario(42), first);
    // 600 frames hold 15 rounds of two loads, so loads and start-up give at most 31 lines. More
    // than 40 means that shows added events as well.
    EXPECT_GT(first.size(), 40u);
    EXPECT_NE(scenario(43), first);  // the fills are drawn from the seed
    const auto count = [&](const std::string& what) {
        return std::count_if(first.begin(), first.end(),
                             [&](const std::string& line) { return line.ends_with(":" + what); });
    };
    // With both outcomes present, the draw really decided something, so the equal journals above
    // say more than that every load went the same way.
    EXPECT_GT(count("i loaded"), 0);
    EXPECT_GT(count("i failed"), 0);
}

TEST_F(NetworkATest, AnInterstitialShowsOnceAndRaisesOpeningAndClosedAtTheFrameAfterItCloses) {
    sdk::InterstitialAd ad(*network, "unit");
    ad.setHandlers(interstitialHandlers());
    EXPECT_FALSE(ad.show());  // not loaded: nothing, no event
    ad.load(standard());
    frames(60);
    ASSERT_TRUE(ad.isLoaded());
    EXPECT_TRUE(ad.show());
    // The flag drops as soon as the ad is shown, before any frame runs, so the second show() is
    // refused while the first ad is still up.
    EXPECT_FALSE(ad.isLoaded());  // a load is shown once
    EXPECT_FALSE(ad.show());
    ASSERT_TRUE(screen.covering());
    EXPECT_EQ(screen.current()->network, sdk::Network::A);
    EXPECT_EQ(screen.current()->kind, sdk::AdKind::Interstitial);
    EXPECT_EQ(screen.current()->unit, "unit");
    screen.advance(profile.adSeconds);
    EXPECT_FALSE(screen.covering());
    frames(1);
    // No network frame ran between the show and the end of the ad, so opening and closed are both
    // delivered at frame 61, in that order.
    EXPECT_EQ(journal, (Journal{"60:loaded", "61:opening", "61:closed"}));
}

TEST_F(NetworkATest, ARewardedAdThatRunsItsCoursePaysAsTheProfileSays) {
    const struct {
        bool earn;
        sdk::AdScreen::End end;
        Journal expected;
    } cases[] = {
        {true, sdk::AdScreen::End::Finished, {"61:opening", "61:reward 1 coins", "61:closed"}},
        {false, sdk::AdScreen::End::Finished, {"61:opening", "61:closed"}},
        {true, sdk::AdScreen::End::Closed, {"61:opening", "61:closed"}},  // left before the end
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("earn {} finished {}", c.earn, c.end == sdk::AdScreen::End::Finished));
        profile.aReward = c.earn;
        // A new network for each case, in step with the counters reset below, so every load
        // arrives at frame 60 and every show reports at 61.
        network = std::make_unique<sdk::NetworkA>(profile, screen, 7);
        frame = 0;
        now = 0;
        sdk::RewardedAd ad(*network, "reward");
        ad.setHandlers(rewardedHandlers());
        ad.load(sdk::AdRequest::Builder().build());
        frames(60);
        // Drops "60:loaded", which leaves only what the show brings about.
        journal.clear();
        ASSERT_TRUE(ad.show());
        EXPECT_TRUE(screen.current()->isVideo());
        endAd(c.end);
        frames(1);
        EXPECT_EQ(journal, c.expected);
    }
}

TEST_F(NetworkATest, ARewardedAdThatIsNotLoadedFailsToShowWithAMessage) {
    sdk::RewardedAd ad(*network, "reward");
    ad.setHandlers(rewardedHandlers());
    // Unlike the interstitial, a rewarded ad that is not ready also raises an event, which comes
    // with the next frame.
    EXPECT_FALSE(ad.show());
    EXPECT_FALSE(screen.covering());
    frames(1);
    EXPECT_EQ(journal, (Journal{"1:failed to show The rewarded ad is not ready."}));
}

TEST_F(NetworkATest, ARewardedAdDestroyedOnScreenStillPaysAndClosesWhileItsHandleLives) {
    auto shown = std::make_unique<sdk::RewardedAd>(*network, "reward");
    shown->setHandlers(rewardedHandlers());
    shown->load({});
    frames(60);
    ASSERT_TRUE(shown->show());
    // The next one is asked for while this one is up; the shown one is destroyed but kept.
    shown->destroy();
    sdk::RewardedAd next(*network, "reward");
    next.load({});
    // Only next is counted: a destroyed ad is no longer live, even while it is still on screen.
    EXPECT_EQ(network->liveAds(sdk::AdFormat::Rewarded), 1);
    screen.finish();
    frames(1);
    EXPECT_EQ(journal, (Journal{"60:loaded", "61:opening", "61:reward 1 coins", "61:closed"}));

    // A handle that is gone raises nothing more: its handlers are dropped with it.
    journal.clear();
    auto gone = std::make_unique<sdk::RewardedAd>(*network, "reward");
    gone->setHandlers(rewardedHandlers());
    gone->load({});
    // Destroys the handle with its load still pending. The 120 frames that follow are twice the
    // load time, so a handler that was kept would have been called.
    gone.reset();
    frames(120);
    EXPECT_EQ(journal, Journal{});
}

TEST_F(NetworkATest, ADestroyedAdDropsItsPendingLoadAndCannotShow) {
    sdk::InterstitialAd ad(*network, "unit");
    ad.setHandlers(interstitialHandlers());
    ad.load(standard());
    frames(30);
    ad.destroy();
    // Brings the total to 90 frames, well past frame 60, when the load would have arrived.
    frames(60);
    EXPECT_EQ(journal, Journal{});
    EXPECT_TRUE(ad.isDestroyed());
    // A load on a destroyed ad is ignored: it never becomes ready, and no event is left pending at
    // the end.
    ad.load(standard());
    frames(60);
    EXPECT_FALSE(ad.isLoaded());
    EXPECT_FALSE(ad.show());
    EXPECT_EQ(network->liveAds(sdk::AdFormat::Interstitial), 0);
    EXPECT_EQ(network->pendingEvents(), 0u);
}

TEST_F(NetworkATest, ANewLoadReplacesAPendingOne) {
    sdk::InterstitialAd ad(*network, "unit");
    ad.setHandlers(interstitialHandlers());
    ad.load(standard());
    frames(30);
    ad.load(standard());
    frames(90);
    // The first load was due at frame 60, the second, asked for at frame 30, at frame 90. The run
    // goes on to frame 120, so a first load still alive would show as "60:loaded".
    EXPECT_EQ(journal, (Journal{"90:loaded"}));
}

TEST_F(NetworkATest, LoadsRecordTheirRequestsExtras) {
    sdk::BannerView banner(*network, "banner", sdk::AdSizes::SmartBanner, sdk::AdPosition::Top);
    sdk::RewardedAd rewarded(*network, "reward");
    banner.load(standard());
    rewarded.load(sdk::AdRequest::Builder().build());
    // Read before any frame has run: a load is recorded when it is asked for, not when it is
    // answered.
    const auto loads = network->loads();
    ASSERT_EQ(loads.size(), 2u);
    EXPECT_EQ(loads[0].format, sdk::AdFormat::Banner);
    EXPECT_EQ(loads[0].unit, "banner");
    // extra() returns a pointer, so it is checked before the next line dereferences it.
    ASSERT_NE(loads[0].request.extra("color_bg"), nullptr);
    EXPECT_EQ(*loads[0].request.extra("color_bg"), "9B30FF");
    EXPECT_EQ(loads[1].format, sdk::AdFormat::Rewarded);
    EXPECT_TRUE(loads[1].request.extras().empty());
    // Adding a key twice keeps one entry with the later value.
    EXPECT_EQ(sdk::AdRequest::Builder().addExtra("k", "1").addExtra("k", "2").build().extras(),
              (sdk::AdRequest::Extras{{"k", "2"}}));
}

// Written as "show Banner banner": the record of what the game asked to see.
std::vector<std::string> showsOf(const sdk::NetworkA& network) {
    std::vector<std::string> seen;
    for (const sdk::ShowRecord& r : network.shows()) {
        const char* format = r.format == sdk::AdFormat::Banner         ? "Banner"
                             : r.format == sdk::AdFormat::Interstitial ? "Interstitial"
                                                                       : "Rewarded";
        seen.push_back(fmt::format("{} {} {}", r.action == sdk::ShowRecord::Action::Show ? "show" : "hide",
                                   format, r.unit));
    }
    return seen;
}

TEST_F(NetworkATest, ShowsAndHidesOfLiveAdsAreRecordedInOrderAndFullScreenOnesOnceOnScreen) {
    sdk::BannerView banner(*network, "banner", sdk::AdSizes::Banner, sdk::AdPosition::Top);
    sdk::BannerView gone(*network, "gone", sdk::AdSizes::Banner, sdk::AdPosition::Top);
    sdk::InterstitialAd interstitial(*network, "unit");
    banner.show();        // before it loads: asked all the same
    interstitial.show();  // not loaded: nothing goes on the screen
    interstitial.load(standard());
    frames(60);
    banner.hide();
    interstitial.show();
    gone.destroy();
    gone.show();
    gone.hide();
    // Of the six show and hide calls only three are recorded. The interstitial's first show had
    // nothing loaded, and the last two calls were on a destroyed banner.
    EXPECT_EQ(showsOf(*network), (std::vector<std::string>{"show Banner banner", "hide Banner banner",
                                                           "show Interstitial unit"}));
    // A record carries the time of the network's latest frame, here the sixtieth, so it equals
    // now.
    EXPECT_DOUBLE_EQ(network->shows().back().time, now);
}

TEST_F(NetworkATest, ABannerIsOnScreenWhileLoadedAndShownAndItsPageOpensAndCloses) {
    sdk::BannerView banner(*network, "banner", sdk::AdSizes::MediumRectangle, sdk::AdPosition::BottomLeft);
    banner.setHandlers(bannerHandlers());
    banner.show();
    // isVisible() tells whether the banner was asked to show, and so is true even before it loads;
    // visibleBanners() also requires a loaded ad.
    EXPECT_TRUE(banner.isVisible());
    banner.load(standard());
    EXPECT_TRUE(network->visibleBanners().empty());  // nothing to draw before it loads
    frames(60);
    // Kept as a copy, because the id is needed again below, after the banner has left the visible
    // list.
    auto shown = network->visibleBanners();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].unit, "banner");
    EXPECT_EQ(shown[0].size, sdk::AdSizes::MediumRectangle);
    EXPECT_EQ(shown[0].position, sdk::AdPosition::BottomLeft);

    EXPECT_TRUE(network->clickBanner(shown[0].id));
    ASSERT_TRUE(screen.covering());
    EXPECT_EQ(screen.current()->kind, sdk::AdKind::BannerPage);
    screen.close();
    frames(1);
    EXPECT_EQ(journal, (Journal{"60:loaded", "61:opening", "61:closed"}));

    banner.hide();
    EXPECT_TRUE(network->visibleBanners().empty());
    // The banner is still loaded and its id is still valid, but a hidden banner takes no clicks.
    EXPECT_FALSE(network->clickBanner(shown[0].id));
    banner.show();
    banner.destroy();
    EXPECT_FALSE(banner.isVisible());
    // No frame runs after destroy(), so the banner leaves the screen at once.
    EXPECT_TRUE(network->visibleBanners().empty());
}

TEST_F(NetworkATest, AFailedBannerLoadCarriesItsMessage) {
    profile.aFill = 0.0;
    sdk::BannerView banner(*network, "banner", sdk::AdSizes::Banner, sdk::AdPosition::Top);
    banner.setHandlers(bannerHandlers());
    banner.load(standard());
    frames(60);
    EXPECT_EQ(journal, (Journal{"60:failed No fill."}));
}

TEST_F(NetworkATest, AShowOffTheMainThreadIsRefused) {
    SKIP_WITHOUT_OS("start threads");
    sdk::InterstitialAd ad(*network, "unit");
    ad.load(standard());
    frames(60);
    // Started only after the load, so the comparison below sees just the line from the refused
    // show.
    engine::LogCapture log;
    // Starts as true, so that false afterwards can only come from show() on the other thread.
    bool shown = true;
    std::thread other([&] { shown = ad.show(); });
    other.join();
    EXPECT_FALSE(shown);
    EXPECT_EQ(log.lines(),
              (std::vector<std::string>{"error: network A: an ad was shown off the main thread; ignored"}));
    EXPECT_FALSE(screen.covering());
    // The refused call does not use up the load; the ad can still be shown from the main thread.
    EXPECT_TRUE(ad.isLoaded());
}

}  // namespace
