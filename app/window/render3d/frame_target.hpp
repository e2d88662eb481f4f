#pragma once
// A framebuffer of our own with a colour and a depth buffer: where a frame is drawn away from the
// screen (the offscreen window, a race drawn at lower resolution, the menus' turning horse), and with
// several samples a pixel where the 3D view is drawn multisampled, to be resolved into a frame of one.
#include <glm/glm.hpp>

namespace app {

class FrameTarget {
public:
    FrameTarget() = default;
    ~FrameTarget() { release(); }  // with its GL context current
    FrameTarget(const FrameTarget&) = delete;
    FrameTarget& operator=(const FrameTarget&) = delete;

    // Binds it for drawing, made first or resized to `size` (and `samples` a pixel, 0 for one) when it is
    // not that; true when its buffers were (re)made, so what follows their size can be made again too.
    bool bind(glm::ivec2 size, int samples = 0);
    bool complete() const;  // bound, with buffers the driver takes
    void release();         // frees the buffers now (the context is about to go); safe twice

    unsigned id() const { return frame_; }
    glm::ivec2 size() const { return size_; }

private:
    unsigned frame_ = 0, colour_ = 0, depth_ = 0;
    glm::ivec2 size_{0};
    int samples_ = 0;
};

}  // namespace app
