#include "app/window/frame_governor.hpp"

#include <algorithm>

namespace app {

namespace {
// A run over this is over budget (a display at 60 Hz shows a frame every budget, give or take); one
// under the lower mark is comfortably within it.
constexpr float kOver = FrameGovernor::kBudget * 1.2f;
constexpr float kWithin = FrameGovernor::kBudget * 1.08f;
// Raising waits for this many good runs, so that a resolution just too high is not tried every run.
constexpr int kRunsBeforeRaising = 3;
}  // namespace

void FrameGovernor::frame(float seconds) {
    sum_ += seconds;
    if (++frames_ < kRun) return;
    const float average = sum_ / static_cast<float>(frames_);
    sum_ = 0.0f;
    frames_ = 0;
    if (average > kOver) {
        resolution_ = std::max(kLowest, resolution_ * kStep);
        runsWithin_ = 0;
    } else if (average < kWithin && ++runsWithin_ >= kRunsBeforeRaising) {
        resolution_ = std::min(1.0f, resolution_ / kStep);
        runsWithin_ = 0;
    } else if (average >= kWithin) {
        runsWithin_ = 0;
    }
}

}  // namespace app
