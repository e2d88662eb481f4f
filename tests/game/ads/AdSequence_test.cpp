// Numbered ad sequences: each request shows the next slot's network, the first one nothing when the
// sequence skips it, and a slot whose network has nothing to show falls over to the sequence's failover.
#include <gtest/gtest.h>

#include "tests/game/ads/ad_networks_fixture.hpp"

using namespace ads_testing;
using game::AdNetwork;
using Lines = std::vector<std::string>;
using Kind = sdk::NetworkB::Call::Kind;

namespace {

using AdSequences = AdNetworks;

// Screen texts these tests compare with `onScreen()`. An interstitial of network A is told apart
// by its ad unit, a video of network B by its placement, and an empty string stands for a clear
// screen.
const std::string kShownA = std::string("A Interstitial ") + kInterstitialUnit;
const std::string kShownB = "B Interstitial Interstitial_Android";

// Both rotations run for four requests over two slots, so each of them wraps round. With
// `skipFirst` the first request shows and logs nothing and leaves the place at slot 0, which is
// why the second request shows network A and not network B.
TEST_F(AdSequences, FourRequestsOfAnInterstitialAndVideoRotation) {
    struct Case {
        bool skipFirst;
        std::vector<std::string> shown;  // by each of the four requests
        std::vector<Lines> logged;
    };
    // The number logged is the place after the step, not the slot shown: slot 0 logs 1, and slot 1
    // logs (1 + 1) % 2 = 0. Showing network B's slot also logs a load of its placement, hence the
    // third line.
    const Lines a1{"1", "ADMOBINTERSTITIAL"}, b0{"0", "ZELTAADS", "Loading Ad: Interstitial_Android"};
    const Case cases[] = {
        {true, {"", kShownA, kShownB, kShownA}, {{}, a1, b0, a1}},
        {false, {kShownA, kShownB, kShownA, kShownB}, {a1, b0, a1, b0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skipFirst ? "skipFirst" : "no skipFirst");
        // The gate's flag is static and outlives a run, so it is closed before each new `AdRun`;
        // otherwise a case could start with the gate its predecessor left open.
        closeGate();
        AdRun r;
        r.build(AdScene().with(
            sequence({AdNetwork::ADMOBINTERSTITIAL, AdNetwork::ZELTAADS}, AdNetwork::EMPTY, c.skipFirst)));
        r.settle();
        for (size_t i = 0; i < 4; ++i) {
            SCOPED_TRACE(i + 1);
            // A new capture per request, opened after the networks have settled, so the exact
            // comparison below sees the lines of this request alone.
            engine::LogCapture log;
            r.ads->ShowSequence(0);
            EXPECT_EQ(r.onScreen(), c.shown[i]);
            EXPECT_EQ(log.lines(), c.logged[i]);
            // The ad has to leave the screen before the next request, or `onScreen()` would still
            // report the old one.
            r.untilClear();
            r.settle();  // the next interstitial or video loads
        }
    }
}

// Each case makes one request on a fresh run. The screen, the not-ready lines and the video shows
// together tell which networks were tried, also when nothing appears.
TEST_F(AdSequences, ASlotWithNothingToShowFallsOverOnceWhereTheSequenceSays) {
    struct Case {
        const char* what;
        // 4096 lets the device show videos; with 2500 a video slot is served by network A instead.
        int deviceMB;
        double aLoad, bLoad;  // long loads leave that network with nothing to show
        std::vector<AdNetwork> slots;
        AdNetwork failOver;
        std::string shown;
        int notReadyLines;  // "Interstitial is not ready yet."
        int videoShows;     // network B interstitial video shows asked
    };
    // The not-ready count gives the number of tries at network A. In the fifth case the video slot
    // turns into a try at network A (1), and the failover, another of its interstitials, is a
    // second try (2); after that nothing more is tried. In the last case the count is 0, because a
    // late failure of network B does not reach the failover.
    const Case cases[] = {
        {"network A not ready: the failover video",
         4096,
         100,
         0.2,
         {AdNetwork::ADMOBINTERSTITIAL},
         AdNetwork::ZELTAADS,
         kShownB,
         1,
         1},
        {"a failover equal to the slot is not tried again",
         4096,
         100,
         0.2,
         {AdNetwork::ADMOBINTERSTITIAL},
         AdNetwork::ADMOBINTERSTITIAL,
         "",
         1,
         0},
        {"an empty slot shows nothing and needs no failover",
         4096,
         0.2,
         0.2,
         {AdNetwork::EMPTY, AdNetwork::ADMOBINTERSTITIAL},
         AdNetwork::ZELTAADS,
         "",
         0,
         0},
        {"a device without videos shows network A for a video slot",
         2500,
         0.2,
         0.2,
         {AdNetwork::ZELTAADS},
         AdNetwork::EMPTY,
         kShownA,
         0,
         0},
        {"... and its failure falls over as usual",
         2500,
         100,
         0.2,
         {AdNetwork::ZELTAADS},
         AdNetwork::ADMOBINTERSTITIALSPLASH,
         "",
         2,
         0},
        {"network B not ready: its failure is only logged",
         4096,
         0.2,
         100,
         {AdNetwork::ZELTAADS},
         AdNetwork::ADMOBINTERSTITIAL,
         "",
         0,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        closeGate();
        AdRun r;
        // Load times are set before the build, as the networks begin loading during start-up.
        r.profile().aLoad = c.aLoad;
        r.profile().bLoad = c.bLoad;
        r.build(AdScene().device(c.deviceMB).with(sequence(c.slots, c.failOver, false)));
        // 0.5 lies between the two load times used in the table: a load of 0.2 has finished by now
        // and one of 100 has not.
        r.settle(0.5);
        engine::LogCapture log;
        r.ads->ShowSequence(0);
        EXPECT_EQ(r.onScreen(), c.shown);
        EXPECT_EQ(countLines(log, "Interstitial is not ready yet."), c.notReadyLines);
        EXPECT_EQ(r.callsB(Kind::Show, "Interstitial_Android"), c.videoShows);
        // One request moves the place by exactly one, whether or not an ad came up or the failover
        // was used: 1 % 1 = 0 for a single slot, 1 % 2 = 1 for two.
        EXPECT_EQ(r.ads->adSequences[0].Count(), 1 % static_cast<int>(c.slots.size()));
        // Network B reports a failed show in a later frame, not inside the request, so frames must
        // pass before the log can hold it.
        r.ticks(2);
        // Only the last case asks for a video and ends with a clear screen, so it alone expects
        // the error line.
        if (c.videoShows == 1 && c.shown.empty()) {
            EXPECT_TRUE(log.contains("Error showing Ad Unit Interstitial_Android: NotReady"));
        }
        EXPECT_EQ(r.onScreen(), c.shown);  // nothing else came up meanwhile
    }
}

// Sequence 1 exists but has no slots. Its failover is set on purpose: an empty sequence must not
// reach it.
TEST_F(AdSequences, IdsOutsideTheSequencesAndSequencesWithoutSlotsDoNothing) {
    run.build(AdScene()
                  .with(sequence({AdNetwork::ADMOBINTERSTITIAL}, AdNetwork::ZELTAADS, false))
                  .with(sequence({}, AdNetwork::ZELTAADS, false)));
    run.settle();
    engine::LogCapture log;
    // 2 is the first id past the end, -1 lies before the start, 1 is the sequence without slots
    // and 1000 is far outside. None of them may log, show an ad or move sequence 0.
    for (int id : {2, -1, 1, 1000}) run.ads->ShowSequence(id);
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(run.onScreen(), "");
    EXPECT_EQ(run.ads->adSequences[0].Count(), 0);
}

TEST_F(AdSequences, EachSequenceKeepsItsOwnPlaceInItsRotation) {
    // Empty slots move the place without showing anything, so the rotation can be counted without
    // waiting for loads or closing ads.
    const std::vector<AdNetwork> empties(3, AdNetwork::EMPTY);
    run.build(AdScene()
                  .with(sequence(empties, AdNetwork::EMPTY, true))
                  .with(sequence(empties, AdNetwork::EMPTY, false)));
    run.ticks(1);
    // Five requests go to sequence 0 and one to sequence 1, mixed so that a shared counter would
    // give other results.
    for (int id : {0, 0, 1, 0, 0, 0}) run.ads->ShowSequence(id);
    // Four of the five requests count, and 4 % 3 = 1; had the skipped one counted too, the place
    // would be 5 % 3 = 2.
    EXPECT_EQ(run.ads->adSequences[0].Count(), 1);  // the first of its five requests was skipped
    EXPECT_EQ(run.ads->adSequences[1].Count(), 1);
}

TEST_F(AdSequences, APlaceOutsideTheSlotsStartsAgainAtTheFirstWithOneLine) {
    run.build(AdScene().with(sequence({AdNetwork::EMPTY, AdNetwork::EMPTY, AdNetwork::ADMOBINTERSTITIAL},
                                      AdNetwork::EMPTY, false)));
    run.settle();
    // Two requests on empty slots bring the place to 2, the last of the three slots.
    run.ads->ShowSequence(0);
    run.ads->ShowSequence(0);
    // Only the slot list is replaced; the place stays at 2, which is now past the end of a list of
    // one.
    run.ads->adSequences[0].adSequence = {AdNetwork::ADMOBINTERSTITIAL};  // the scene shortened it meanwhile
    engine::LogCapture log;
    run.ads->ShowSequence(0);
    // After the error the request carries on from slot 0 and is not lost. The "0" that follows is
    // the place after the step, (0 + 1) % 1.
    EXPECT_EQ(log.lines(), (Lines{"error: ad sequence 0: slot 2 is outside its 1 slots; starting again at 0",
                                  "0", "ADMOBINTERSTITIAL"}));
    EXPECT_EQ(run.onScreen(), kShownA);
}

}  // namespace
