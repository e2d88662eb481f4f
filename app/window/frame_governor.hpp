#pragma once
// Keeps the frame time within budget by the 3D view's resolution alone: over a run of frames that took
// longer than the budget it lowers the share of the window's pixels the race is drawn at, and after a
// longer run within budget it raises it back, so that a slow phone still plays at its screen's rate and a
// fast one draws every pixel. The interface is always painted at the window's full size.
#include <cstddef>

namespace app {

class FrameGovernor {
public:
    static constexpr float kBudget = 1.0f / 60.0f;  // seconds a frame: the rate aimed at
    static constexpr float kLowest = 0.35f;         // of the window's resolution
    static constexpr float kStep = 0.85f;           // lowered by this factor, raised by its inverse
    static constexpr size_t kRun = 30;              // frames averaged before each decision

    // One frame that took `seconds` of real time.
    void frame(float seconds);
    float resolution() const { return resolution_; }  // kLowest..1

private:
    float resolution_ = 1.0f;
    float sum_ = 0.0f;
    size_t frames_ = 0;
    int runsWithin_ = 0;  // runs in a row within budget since the last change
};

}  // namespace app
