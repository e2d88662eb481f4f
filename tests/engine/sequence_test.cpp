// Timed sequences: coroutines that wait in game time and end with their object.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/world.hpp"
#include "tests/support/test_world.hpp"

using namespace engine;
using testing_support::TestWorld;

namespace {

// Sequences write into a journal that outlives their component.
struct Runner : Component {
    // Shared ownership lets a running sequence or a test hold the entries after the component is
    // destroyed.
    std::shared_ptr<std::vector<std::string>> journal = std::make_shared<std::vector<std::string>>();

    // Writes each number and then waits a second, so 3 gives "3" at once, "2" at 1 s, "1" at 2 s
    // and "go" at 3 s. From zero or below it writes "go" without waiting.
    Sequence countdown(int from) {
        // This copy of the pointer lives in the coroutine's own frame, so it keeps the journal
        // alive across waits.
        auto j = journal;
        for (int n = from; n > 0; --n) {
            j->push_back(std::to_string(n));
            co_await WaitSeconds{1.0f};
        }
        j->push_back("go");
    }
    Sequence frameByFrame(int frames) {
        auto j = journal;
        for (int i = 0; i < frames; ++i) {
            j->push_back("f" + std::to_string(world().frameCount()));
            co_await NextFrame{};
        }
    }
    // Each link starts the next as its last act, so chain(3) writes at about 0.1, 0.2 and 0.3 s,
    // and the link with left at 1 starts no other.
    Sequence chain(int left) {
        auto j = journal;
        co_await WaitSeconds{0.1f};
        j->push_back("link" + std::to_string(left));
        if (left > 1) startSequence(chain(left - 1));
    }
    Sequence deactivateSelf() {
        auto j = journal;
        j->push_back("before");
        co_await NextFrame{};
        // This ends the object's sequences while one of them is executing. It runs on to its next
        // co_await and is not resumed from there.
        object().setActive(false);
        j->push_back("still running to the next wait");
        co_await NextFrame{};
        j->push_back("never");
    }
};

struct Sequences : ::testing::Test {
    TestWorld w;
    // Member order matters: the runner is made in the world above it, and the journal reference
    // below is bound through the runner.
    Runner& runner = w->createObject("r").addComponent<Runner>();
    std::vector<std::string>& journal = *runner.journal;
};

TEST_F(Sequences, RunSynchronouslyToTheFirstWaitThenWaitGameSeconds) {
    runner.startSequence(runner.countdown(3));
    EXPECT_EQ(journal, (std::vector<std::string>{"3"}));
    w.frames(55);  // 0.92 s
    EXPECT_EQ(journal.size(), 1u);
    // Time is now about 1.92 s, past the first wait but not the second, so just "2" is added.
    w.seconds(1.0);
    EXPECT_EQ(journal, (std::vector<std::string>{"3", "2"}));
    w.seconds(2.0);
    EXPECT_EQ(journal, (std::vector<std::string>{"3", "2", "1", "go"}));
    w.frames(1);
    EXPECT_EQ(w->runningSequences(), 0u);
}

TEST_F(Sequences, WaitsStandStillAtTimeScaleZero) {
    runner.startSequence(runner.countdown(1));
    w.seconds(0.5);
    w->setTimeScale(0.0f);
    w.frames(300);
    EXPECT_EQ(journal, (std::vector<std::string>{"1"}));
    w->setTimeScale(1.0f);
    // 0.5 s had passed before the stop, so 0.51 s more just completes the one-second wait.
    w.seconds(0.51);
    EXPECT_EQ(journal, (std::vector<std::string>{"1", "go"}));
}

TEST_F(Sequences, NextFrameResumesOnceAFrame) {
    // Brings the frame count to 1 before the start, so the entry written at once is "f1". The
    // third resume only ends the loop.
    w.frames(1);
    runner.startSequence(runner.frameByFrame(3));
    w.frames(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"f1", "f2", "f3"}));
}

TEST_F(Sequences, ASequenceMayStartAnother) {
    runner.startSequence(runner.chain(3));
    w.seconds(0.35);
    EXPECT_EQ(journal, (std::vector<std::string>{"link3", "link2", "link1"}));
}

TEST_F(Sequences, DisablingTheComponentDoesNotStopThem) {
    runner.startSequence(runner.countdown(2));
    runner.setEnabled(false);
    w.seconds(2.1);
    EXPECT_EQ(journal.back(), "go");
}

TEST_F(Sequences, DeactivatingTheObjectEndsThemEvenFromInside) {
    runner.startSequence(runner.deactivateSelf());
    w.frames(3);
    // Waking the object again must not revive the ended sequence, or "never" would appear.
    runner.object().setActive(true);
    w.frames(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"before", "still running to the next wait"}));
    EXPECT_EQ(w->runningSequences(), 0u);
}

TEST_F(Sequences, DestroyingTheObjectEndsThem) {
    // The component takes its own pointer with it when destroyed, so this copy keeps the vector
    // alive. The fixture's journal reference is not used after that.
    auto j = runner.journal;
    runner.startSequence(runner.countdown(3));
    runner.object().destroy();
    w.seconds(5.0);
    EXPECT_EQ(*j, (std::vector<std::string>{"3"}));
    EXPECT_EQ(w->runningSequences(), 0u);
}

TEST_F(Sequences, AnInactiveObjectCannotStartOne) {
    runner.object().setActive(false);
    // An empty journal also shows that calling countdown runs none of its body; a started one
    // would have written "3" at once.
    runner.startSequence(runner.countdown(3));
    EXPECT_TRUE(journal.empty());
}

}  // namespace
