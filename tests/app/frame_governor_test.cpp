// The frame-time governor: lowers the 3D view's resolution while frames run over budget, down to its
// floor, and raises it back once they run within it.
#include "app/window/frame_governor.hpp"

#include <gtest/gtest.h>

using app::FrameGovernor;

namespace {

float afterFrames(FrameGovernor& governor, float seconds, size_t frames) {
    for (size_t i = 0; i < frames; ++i) governor.frame(seconds);
    return governor.resolution();
}

TEST(FrameGovernor, FollowsTheFrameTimeWithinItsRange) {
    struct Case {
        const char* what;
        float seconds;
        size_t frames;
        float low, high;  // where the resolution ends, both included
    };
    const Case cases[] = {
        {"60 frames a second keep every pixel", 1.0f / 60, 600, 1.0f, 1.0f},
        {"a short stall of a few frames changes nothing", 0.1f, 2, 1.0f, 1.0f},
        {"one run at 30 frames a second lowers it a step", 1.0f / 30, FrameGovernor::kRun,
         FrameGovernor::kStep, FrameGovernor::kStep},
        {"a long run at 10 frames a second goes down to the floor, no further", 0.1f, 3000,
         FrameGovernor::kLowest, FrameGovernor::kLowest},
        {"45 frames a second, a little over budget, lower it too", 1.0f / 45, FrameGovernor::kRun * 2, 0.0f,
         FrameGovernor::kStep},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FrameGovernor governor;
        const float r = afterFrames(governor, c.seconds, c.frames);
        EXPECT_GE(r, c.low);
        EXPECT_LE(r, c.high);
    }
}

TEST(FrameGovernor, RaisesItBackOnceFramesRunWithinBudgetAgain) {
    FrameGovernor governor;
    const float lowered = afterFrames(governor, 1.0f / 20, FrameGovernor::kRun * 4);
    ASSERT_LT(lowered, 1.0f);
    // Within budget, it climbs back, but only after a few good runs each step (no flapping).
    EXPECT_EQ(afterFrames(governor, 1.0f / 60, FrameGovernor::kRun), lowered);
    EXPECT_EQ(afterFrames(governor, 1.0f / 60, FrameGovernor::kRun * 100), 1.0f);
}

}  // namespace
