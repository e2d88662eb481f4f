// Network B: start-up, loads and shows of its placements, each callback delivered on the main thread
// during a frame; the show's outcomes and its failures, with their names.
#include "sdk/network_b.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/component.hpp"
#include "engine/world.hpp"
#include "tests/support/test_world.hpp"

namespace {

using sdk::NetworkB;
using testing_support::kFrame;
using Journal = std::vector<std::string>;

// Writes every callback as "frame:what" and checks that it comes on the main thread.
struct Recorder : NetworkB::StartListener, NetworkB::LoadListener, NetworkB::ShowListener {
    Journal journal;
    // Points at the fixture's frame counter, so each entry carries the count at the moment of
    // delivery. It must be set before the first callback, because note() dereferences it
    // unchecked.
    const int* frame = nullptr;
    // Taken when the recorder is built, which happens on the thread that builds the fixture and
    // runs the test body.
    std::thread::id main = std::this_thread::get_id();
    void note(const std::string& what) {
        EXPECT_EQ(std::this_thread::get_id(), main);
        journal.push_back(fmt::format("{}:{}", *frame, what));
    }
    void onStartComplete() override { note("started"); }
    void onStartFailed(NetworkB::StartError e, const std::string& m) override {
        note(fmt::format("start failed {} - {}", sdk::name(e), m));
    }
    void onLoaded(const std::string& p) override { note("loaded " + p); }
    void onLoadFailed(const std::string& p, NetworkB::LoadError e, const std::string& m) override {
        note(fmt::format("load failed {} {} - {}", p, sdk::name(e), m));
    }
    void onShowFailed(const std::string& p, NetworkB::ShowError e, const std::string& m) override {
        note(fmt::format("show failed {} {} - {}", p, sdk::name(e), m));
    }
    void onShowStart(const std::string& p) override { note("start " + p); }
    void onShowClick(const std::string& p) override { note("click " + p); }
    void onShowComplete(const std::string& p, NetworkB::ShowOutcome o) override {
        note(fmt::format("complete {} {}", p, sdk::name(o)));
    }
};

// Steps the network by hand, with no engine world. Members are built in declaration order, so the
// profile must stay ahead of the screen and the network, which take it in their initialisers.
struct NetworkBTest : ::testing::Test {
    sdk::AdProfile profile;
    sdk::AdScreen screen{profile};
    NetworkB network{profile, screen, 3};
    Recorder listener;
    int frame = 0;
    double now = 0;

    NetworkBTest() { listener.frame = &frame; }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            // Counted before the network runs, so the first frame is 1 and a callback is stamped
            // with the frame that delivers it.
            ++frame;
            now += kFrame;
            network.frame(now);
        }
    }
    // Leaves the counter at 61: one frame for the start, then 60 for the load. A show asked right
    // after this is therefore answered in frame 62. The journal is emptied so that tests compare
    // only what follows.
    void startAndLoad(const std::string& placement) {
        network.start("1234567", false, &listener);
        frames(1);
        network.load(placement, &listener);
        frames(60);
        listener.journal.clear();
    }
};

TEST_F(NetworkBTest, StartsAtTheNextFrameThenLoadsInTheProfilesTime) {
    network.load("video", &listener);  // before start-up: refused
    network.start("1234567", false, &listener);
    // start() only queues the work; the state changes inside the next network.frame(), together
    // with the callback.
    EXPECT_FALSE(network.isStarted());
    frames(1);
    EXPECT_TRUE(network.isStarted());
    EXPECT_FALSE(network.testMode());
    EXPECT_EQ(network.gameId(), "1234567");
    // Half a second is 30 frames of 1/60 s, so a load asked after frame 1 is answered in frame 31.
    profile.bLoad = 0.5;
    network.load("video", &listener);
    frames(30);
    EXPECT_TRUE(network.isReady("video"));
    EXPECT_FALSE(network.isReady("Interstitial_Android"));
    // The refusal comes ahead of "started" although both arrive in frame 1: callbacks due in the
    // same frame keep the order of the calls that caused them.
    EXPECT_EQ(listener.journal, (Journal{"1:load failed video NotStarted - network B is not started",
                                         "1:started", "31:loaded video"}));
}

TEST_F(NetworkBTest, StartUpFailsAsTheProfileSaysOrWithNoGameIdentifier) {
    profile.bStartOk = false;
    network.start("1234567", false, &listener);
    frames(1);
    network.load("video", &listener);
    network.show("video", &listener);
    // With the profile allowing the start again, the second failure can come only from the empty
    // identifier. It also shows that a failed start does not block another attempt.
    profile.bStartOk = true;
    network.start("", false, &listener);
    frames(1);
    EXPECT_FALSE(network.isStarted());
    EXPECT_EQ(listener.journal, (Journal{"1:start failed InternalError - network B could not start",
                                         "2:load failed video NotStarted - network B is not started",
                                         "2:show failed video NotStarted - network B is not started",
                                         "2:start failed InvalidArgument - the game identifier is empty"}));
}

TEST_F(NetworkBTest, NoFillFailsTheLoadAndAnUnknownPlacementIsNamed) {
    network.start("1234567", false, &listener);
    frames(1);
    profile.bFill = 0.0;
    network.load("video", &listener);
    // Asked second but answered first: an unknown placement is refused at the next frame, while
    // the missing fill is known only once the load time has passed, in frame 61.
    network.load("rewardedVideo", &listener);
    frames(60);
    EXPECT_FALSE(network.isReady("video"));
    EXPECT_EQ(
        listener.journal,
        (Journal{"1:started",
                 "2:load failed rewardedVideo UnknownPlacement - there is no placement \"rewardedVideo\"",
                 "61:load failed video NoFill - no ad to show"}));
}

TEST_F(NetworkBTest, AVideoThatRunsItsCourseEndsAsTheProfileSaysAndOneThePlayerLeavesIsSkipped) {
    // The first three rows let the video run out and expect the profile's outcome. The last sets
    // Completed but closes the video early, so leaving must override the profile.
    const struct {
        sdk::VideoOutcome outcome;
        sdk::AdScreen::End end;
        std::string completion;
    } cases[] = {
        {sdk::VideoOutcome::Completed, sdk::AdScreen::End::Finished, "Completed"},
        {sdk::VideoOutcome::Skipped, sdk::AdScreen::End::Finished, "Skipped"},
        {sdk::VideoOutcome::Undetermined, sdk::AdScreen::End::Finished, "Undetermined"},
        {sdk::VideoOutcome::Completed, sdk::AdScreen::End::Closed, "Skipped"},
    };
    startAndLoad("video");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.completion);
        profile.bOutcome = c.outcome;
        // Drops the "loaded" entry left by the reload at the end of the previous pass.
        listener.journal.clear();
        network.show("video", &listener);
        EXPECT_FALSE(network.isReady("video"));  // the show uses up the load
        // An assertion that stops the test, because the next lines dereference the current ad.
        ASSERT_TRUE(screen.covering());
        EXPECT_EQ(screen.current()->network, sdk::Network::B);
        EXPECT_EQ(screen.current()->kind, sdk::AdKind::Rewarded);
        if (c.end == sdk::AdScreen::End::Finished)
            screen.advance(profile.adSeconds);
        else
            screen.close();
        // No network frame runs while the video plays, so its start and its completion both arrive
        // in the next one. In the first pass that is 62; the reload then takes the counter to 122,
        // so the second pass expects 123.
        const int after = frame + 1;
        frames(1);
        EXPECT_EQ(listener.journal, (Journal{fmt::format("{}:start video", after),
                                             fmt::format("{}:complete video {}", after, c.completion)}));
        // Prepares the next case, since each show needs a load of its own.
        network.load("video", &listener);
        frames(60);
    }
}

TEST_F(NetworkBTest, AShowFailsWhenNotReadyOrWhenPlaybackFails) {
    startAndLoad("Interstitial_Android");
    network.show("video", &listener);  // never loaded
    // Switched off only after the first show, whose failure must come from the missing load alone.
    profile.bShowOk = false;
    network.show("Interstitial_Android", &listener);
    EXPECT_FALSE(screen.covering());
    // A playback failure uses up the load just as a successful show does.
    EXPECT_FALSE(network.isReady("Interstitial_Android"));
    frames(1);
    EXPECT_EQ(
        listener.journal,
        (Journal{"62:show failed video NotReady - video is not ready",
                 "62:show failed Interstitial_Android PlaybackFailed - the video could not be played"}));
}

TEST_F(NetworkBTest, AClickOnTheVideoIsReportedAndTheCallsAreRecorded) {
    startAndLoad("Interstitial_Android");
    network.show("Interstitial_Android", &listener);
    screen.click();
    screen.finish();
    frames(1);
    EXPECT_EQ(listener.journal, (Journal{"62:start Interstitial_Android", "62:click Interstitial_Android",
                                         "62:complete Interstitial_Android Completed"}));
    // The record of calls is separate from the journal, so it still holds the start and the load
    // made before startAndLoad() cleared the journal. The size is asserted first to keep the
    // indexing below in range.
    ASSERT_EQ(network.calls().size(), 3u);
    EXPECT_EQ(network.calls()[0].kind, NetworkB::Call::Kind::Start);
    EXPECT_EQ(network.calls()[1].kind, NetworkB::Call::Kind::Load);
    EXPECT_EQ(network.calls()[2].kind, NetworkB::Call::Kind::Show);
    EXPECT_EQ(network.calls()[2].placement, "Interstitial_Android");
}

TEST_F(NetworkBTest, CallbacksDueWhileOthersAreDeliveredWaitForTheNextFrame) {
    // With no load time the answer is due at once, so only the delivery rule can hold it back to
    // frame 2.
    profile.bLoad = 0.0;
    // A listener that loads as soon as network B has started: the load's answer comes a frame later.
    struct LoadsOnStart : NetworkB::StartListener {
        NetworkB* network = nullptr;
        Recorder* recorder = nullptr;
        // Runs inside network.frame(), so the network takes a new request while it is still
        // delivering callbacks. The start itself is not noted, which is why the journal holds the
        // load alone.
        void onStartComplete() override { network->load("video", recorder); }
    } starter;
    starter.network = &network;
    starter.recorder = &listener;
    network.start("1234567", false, &starter);
    frames(2);
    EXPECT_EQ(listener.journal, (Journal{"2:loaded video"}));
}

struct ListenerComponent : engine::Component, NetworkB::LoadListener {
    explicit ListenerComponent(int& count) : loads(count) {}
    int& loads;  // outside the component, so the test can read it once the component is gone
    void onLoaded(const std::string&) override { ++loads; }
};

TEST_F(NetworkBTest, AListenerComponentThatIsGoneGetsNoCallback) {
    testing_support::TestWorld w;
    int keptLoads = 0, goneLoads = 0;
    ListenerComponent *kept = nullptr, *gone = nullptr;
    engine::Object* goneObject = nullptr;
    w->build([&](engine::World& world) {
        kept = &world.createObject("kept").addComponent<ListenerComponent>(keptLoads);
        goneObject = &world.createObject("gone");
        gone = &goneObject->addComponent<ListenerComponent>(goneLoads);
    });
    network.start("1234567", false, &listener);
    frames(1);
    network.load("video", kept);
    network.load("Interstitial_Android", gone);
    // Both loads are already pending here. The world's frame must come before the network's
    // frames, since the object lives until that frame ends and would otherwise still be there to
    // receive its answer.
    w->destroy(*goneObject);
    w.frames(1);  // removed at the end of the frame
    frames(60);
    EXPECT_EQ(keptLoads, 1);
    EXPECT_EQ(goneLoads, 0);
    EXPECT_TRUE(network.isReady("Interstitial_Android"));  // the network's own state still changes
}

// The journals above are compared as text built from these names. NotStarted and UnknownPlacement
// exist for both loads and shows as distinct types, so each is checked separately.
TEST(NetworkBNames, ErrorsAndOutcomesHaveNames) {
    EXPECT_EQ(sdk::name(NetworkB::StartError::InternalError), "InternalError");
    EXPECT_EQ(sdk::name(NetworkB::StartError::InvalidArgument), "InvalidArgument");
    EXPECT_EQ(sdk::name(NetworkB::LoadError::NotStarted), "NotStarted");
    EXPECT_EQ(sdk::name(NetworkB::LoadError::NoFill), "NoFill");
    EXPECT_EQ(sdk::name(NetworkB::LoadError::UnknownPlacement), "UnknownPlacement");
    EXPECT_EQ(sdk::name(NetworkB::ShowError::NotStarted), "NotStarted");
    EXPECT_EQ(sdk::name(NetworkB::ShowError::NotReady), "NotReady");
    EXPECT_EQ(sdk::name(NetworkB::ShowError::UnknownPlacement), "UnknownPlacement");
    EXPECT_EQ(sdk::name(NetworkB::ShowError::PlaybackFailed), "PlaybackFailed");
    EXPECT_EQ(sdk::name(sdk::VideoOutcome::Completed), "Completed");
    EXPECT_EQ(sdk::name(sdk::VideoOutcome::Skipped), "Skipped");
    EXPECT_EQ(sdk::name(sdk::VideoOutcome::Undetermined), "Undetermined");
}

}  // namespace
